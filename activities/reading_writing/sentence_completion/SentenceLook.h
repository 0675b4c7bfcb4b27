#pragma once
// The pictures of sentence completion, drawn by code: the water pipe of a word, its joints, the
// empty place of a missing word, the word cards of the choices and the ends of the pipeline (a
// valve where the water comes in, a spout over a flower where it goes out).
#include <memory>

#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"

namespace ReadSentence::Look {

// The fill a word on a pipe or a card is read against.
inline constexpr Engine::Color kPipeFill{0.45f, 0.72f, 0.95f, 1};
inline constexpr Engine::Color kCardFill{1, 0.97f, 0.88f, 1};

// A length of pipe seen from the side; it stretches along its length.
std::shared_ptr<Engine::Sprite> PipeBody();
// A coupling ring with two bolts, standing a little above and below the pipe.
std::shared_ptr<Engine::Sprite> PipeJoint();
// The missing word's place: a pale pipe shape with a dashed rim.
std::shared_ptr<Engine::Sprite> GapSlot();
// A word card with an orange rim.
std::shared_ptr<Engine::Sprite> WordCard();
// A red valve wheel on a short riser, the pipeline's inlet.
std::shared_ptr<Engine::Sprite> Valve();
// An elbow turning down into a spout, with a drop under it.
std::shared_ptr<Engine::Sprite> Spout();
// A flower in a pot, waiting for the water.
std::shared_ptr<Engine::Sprite> Flower();

// Shows `sprite` on `image` as drawn (white colour, alpha kept, stretched).
void Show(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite);

}  // namespace ReadSentence::Look
