/*
 * Decides what a released sticker does. Release closes touch, asks OnAnswer for a matching blank,
 * records the drop, then starts either the drop into the blank or the return to the bar. The
 * quiz's onLanded callback calls Land to finish a right drop.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeReExample.h"

#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/frame/StickerQuizFrame.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"
#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace StickerQuiz {

namespace {}  // namespace

// The name only has to contain "Blank", and a hit without a drop target is passed over. The first
// blank that has one settles the result, so later hits are not tried.
StickerQuizDropEvent* StickerQuizShapeReExample::OnAnswer(const std::vector<Engine::RaycastResult>& hits) {
  for (auto& hit : hits) {
    if (!hit.gameObject || hit.gameObject->name().find(blankObjectName) == std::string::npos) continue;
    auto* blank = hit.gameObject->GetComponent<StickerQuizDropEvent>();
    if (!blank) continue;
    if (IsAnswer()) return blank;
    if (auto* m = game.Get()) {
      m->ShowEffect(blank->transform()->position(), false);
      m->PlayWrongSound();
    }
    return nullptr;
  }
  return nullptr;
}

std::string StickerQuizShapeReExample::GetKeywordBySprite() const {
  if (!image || !image->sprite() || answer.spriteName.empty()) {
    Debug::LogWarning("## No keyword for sprite ##");
    return {};
  }
  return AfterLastUnderscore(answer.spriteName);
}

void StickerQuizShapeReExample::Release(const std::vector<Engine::RaycastResult>& hits) {
  auto* m = game.Get();
  auto* f = frame.Get();
  if (!m || !f || !f->canTouch) return;
  // Blocks a second release while this one is handled. A wrong drop opens touch again below; a
  // right one leaves it closed here.
  f->canTouch = false;
  ++m->releaseCloses;
  if (m->BottomBar()) m->BottomBar()->ResetClickTimer();
  raycastResults = hits;
  auto* blank = OnAnswer(hits);
  // The record first: a sticker released on the blank lands at once and moves the game on.
  f->SendDataCollection(GetKeywordBySprite(), blank != nullptr);
  isDragging = false;
  if (blank) {
    Debug::Log("On answer");
    StartRoutine(DropSticker(blank));
  } else {
    isReturn = true;
    StartRoutine(ReturnPosition());
    f->canTouch = true;
  }
}

void StickerQuizShapeReExample::Land(StickerQuizDropEvent& blank) {
  auto* m = game.Get();
  if (image) image->SetEnabled(false);
  if (m) {
    m->ShowEffect(blank.transform()->position(), true);
    if (m->BottomBar()) m->BottomBar()->HideBarIcons();
  }
  blank.OnAnswer();
  // Resets the sticker's position and scale only once its picture is hidden, so the jump is not
  // seen.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetAnchoredPosition({0, 0});
  transform()->SetLocalScale({1, 1, 1});
}

}  // namespace StickerQuiz
