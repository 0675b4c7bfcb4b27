#pragma once
// What the animal-scene quiz's parts ask of the quiz: whether a sticker takes a press, the drop
// target, what a press, a drop and a return mean to the round, the camera's arrivals and the
// question repeated. The quiz hands itself to the stickers it builds and to the camera and the
// keyword element it finds.
#include <string>

#include "activities/common/PartHost.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

enum class StickerState { Idle = 0, Play = 1 };

class StickerQuizHost {
 public:
  virtual ~StickerQuizHost() = default;
  // The tutorial over and nothing playing.
  virtual bool MayPressSticker() const = 0;
  virtual bool InTutorial() const = 0;
  virtual bool IsDropTarget(Engine::GameObject* hit) const = 0;
  // A sticker is taken: the round plays, the pick sound sounds and the drag's line is recorded.
  virtual void StickerPressed() = 0;
  // True when the name picture's word is the dropped sticker's word.
  virtual bool CheckQuizCorrect(Engine::GameObject* dropped) const = 0;
  // The right sticker's copy lies on the mark: the quiz takes it and shows the animal.
  virtual void StickerPlaced(Engine::GameObject* copy) = 0;
  virtual void StickerQuizDataCollection(const std::string& answer, bool isCorrect) const = 0;
  virtual void PlayWrongSound() = 0;
  // The sticker is back in its box; after a wrong drop the question is asked again.
  virtual void StickerReturned(bool askAgain) = 0;
  // The question again, on a press of the keyword element while the child may play.
  virtual void RepeatQuestion() = 0;
  virtual void CameraMoved() = 0;
  virtual void CameraZoomed() = 0;
};

using QuizHost = Activities::PartHost<StickerQuizHost>;

}  // namespace StickerQuiz
