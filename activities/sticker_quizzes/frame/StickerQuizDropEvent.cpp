/*
 * Runs a blank's two callbacks, the drop action once and the tap action on each click. A click
 * restarts the bar's idle count even when no tap action is set.
 */
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "engine/debug/Debug.h"

namespace StickerQuiz {

void StickerQuizDropEvent::OnAnswer() {
  if (!OnDropAnswer) {
    Debug::LogWarning("No action in drop image");
    return;
  }
  // Cleared before it runs: the action may offer this blank's next use.
  auto action = std::move(OnDropAnswer);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly for the check
  // above to hold.
  OnDropAnswer = nullptr;
  action();
}

void StickerQuizDropEvent::OnPointerClick(Engine::PointerEventData&) {
  if (auto* f = frame.Get(); f && f->bottomBar) f->bottomBar->ResetClickTimer();
  if (!OnClickImage) {
    Debug::LogWarning("No click action in image");
    return;
  }
  Debug::Log("click");
  OnClickImage();
}

}  // namespace StickerQuiz
