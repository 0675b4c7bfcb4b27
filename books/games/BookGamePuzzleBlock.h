#pragma once
// The root of the picture puzzle's template: its frame, sounds, the nine holes, pieces and
// effects in cell order, the six scatter slots, the opening image and the tutorial object.
#include <memory>
#include <vector>

#include "platform/assets/AudioClip.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

class BookGamePuzzleBlock : public Engine::MonoBehaviour {
 public:
  // Sound indices: 0 the instruction, 1 the opening, 2 a piece placed, 3 a wrong drop.
  Engine::Ref<Engine::GameObject> framePos;
  std::vector<std::shared_ptr<Engine::AudioClip>> soundClips;
  Engine::Ref<Engine::GameObject> blankPos;
  Engine::Ref<Engine::GameObject> buttonPos;
  Engine::Ref<Engine::GameObject> trailEff;
  Engine::Ref<Engine::GameObject> puzzlePos;
  Engine::Ref<Engine::GameObject> tutoPos;
  Engine::Ref<Engine::GameObject> effPos;
  Engine::Ref<Engine::GameObject> piecePos;

  Engine::GameObject* FramePos() const { return framePos.Get(); }
  const std::vector<std::shared_ptr<Engine::AudioClip>>& SoundClips() const { return soundClips; }
  Engine::GameObject* BlankPos() const { return blankPos.Get(); }
  Engine::GameObject* ButtonPos() const { return buttonPos.Get(); }
  Engine::GameObject* TrailEff() const { return trailEff.Get(); }
  Engine::GameObject* PuzzlePos() const { return puzzlePos.Get(); }
  Engine::GameObject* TutoPos() const { return tutoPos.Get(); }
  Engine::GameObject* EffPos() const { return effPos.Get(); }
  Engine::GameObject* PiecePos() const { return piecePos.Get(); }
};

}  // namespace VeskBook2::Game
