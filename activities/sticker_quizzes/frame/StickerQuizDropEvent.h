#pragma once
// A blank of a sticker quiz: takes a right sticker once (its one-shot action runs and is cleared)
// and may answer a tap.
#include <functional>

#include "activities/common/PartHost.h"
#include "activities/sticker_quizzes/frame/AnswerInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"

namespace StickerQuiz {

class StickerQuizFrame;
using FrameHost = Activities::PartHost<StickerQuizFrame>;

class StickerQuizDropEvent : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  // The quiz's frame: handed by it.
  FrameHost frame;
  std::function<void()> OnDropAnswer;
  std::function<void()> OnClickImage;
  StageType stageType = StageType::Sticker;
  bool isQuest = false;

  void OnAnswer();
  void OnPointerClick(Engine::PointerEventData& e) override;
};

}  // namespace StickerQuiz
