/*
 * Turns a row of slides by tweening its x one cell width at a time, keeping the slide index, dots
 * and arrows in step. Swipes and the timed routine go through MoveRight and MoveLeft, which finish
 * a running move before they read the position. Initialize has to supply the slide count and width
 * before the first turn.
 */
#include "app/slides/SlideDrag.h"

#include <algorithm>

#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"

void SlideDrag::Initialize(int count) {
  totalSlideCount = count;
  slideWidth = gridLayout ? gridLayout->cellSize.x : 0;
  if (dots) {
    if (dots->childCount() < count) {
      // The active dot is already a child, so 4 slides need 3 clones.
      while (offMark && dots->childCount() < count)
        Engine::Instantiate(offMark.Get(), dots.Get())->SetActive(true);
    } else {
      for (int i = 0; i < count; ++i) dots->GetChild(i)->gameObject()->SetActive(true);
    }
  }
  if (content) contentStartPosX = content->localPosition().x;
}

void SlideDrag::OnEnable() {
  if (content) {
    // A tween left running would overwrite the position set below.
    Engine::Tweens::Kill(content.Get());
    auto p = content->localPosition();
    content->SetLocalPosition({0, p.y, p.z});
  }
  slideIndex = 0;
  if (onMarkDot) onMarkDot->transform()->SetAsFirstSibling();
  UpdateArrows();
  autoTurn_ = StartRoutine(AutoTurn());
}

void SlideDrag::OnDisable() {
  StopRoutine(autoTurn_);
  if (content) Engine::Tweens::Kill(content.Get());
}

void SlideDrag::UpdateArrows() {
  if (slideIndex == 0) {
    if (arrowLeft) arrowLeft->SetActive(false);
    if (arrowRight) arrowRight->SetActive(true);
    return;
  }
  if (arrowLeft) arrowLeft->SetActive(true);
  if (arrowRight) arrowRight->SetActive(slideIndex < totalSlideCount - 1);
}

void SlideDrag::CompleteMove() {
  if (content) Engine::Tweens::Complete(content.Get());
}

void SlideDrag::MoveContentTo(float x) {
  Engine::TweenLocalMoveX(content.Get(), x, kMoveSeconds).SetEase(Engine::Ease::InOutQuart);
}

void SlideDrag::MoveRight() {
  if (!content) return;
  // A position read in mid-move would put the next target between two slides.
  CompleteMove();
  float x = content->localPosition().x;
  if (x <= -(slideWidth * static_cast<float>(totalSlideCount - 1))) return;
  MoveContentTo(x - slideWidth);
  // Putting the last dot in front shifts the others one place to the right, so the active dot goes
  // from index 0 to 1.
  if (dots && dots->childCount() > 0) dots->GetChild(dots->childCount() - 1)->SetAsFirstSibling();
  slideIndex = std::min(slideIndex + 1, totalSlideCount - 1);
  UpdateArrows();
}

void SlideDrag::MoveLeft() {
  if (!content) return;
  CompleteMove();
  float x = content->localPosition().x;
  if (x >= contentStartPosX) return;
  MoveContentTo(x + slideWidth);
  if (dots && dots->childCount() > 0) dots->GetChild(0)->SetAsLastSibling();
  slideIndex = std::max(slideIndex - 1, 0);
  UpdateArrows();
}

void SlideDrag::OnBeginDrag(Engine::PointerEventData& eventData) { previousX = eventData.position.x; }

void SlideDrag::OnEndDrag(Engine::PointerEventData& eventData) {
  endX = eventData.position.x;
  CompleteMove();
  // With a start of 0, a swipe from 1200 to 700 gives 500 and turns forward; one from 900 to 1000
  // gives -100 and turns back.
  if (contentStartPosX <= previousX - endX)
    MoveRight();
  else
    MoveLeft();
}

Engine::Routine SlideDrag::AutoTurn() {
  while (true) {
    co_await Engine::WaitForSeconds(kAutoTurnSeconds);
    MoveRight();
    // Holds only when MoveRight had nowhere to go: a move just begun towards -3600 still reads
    // -2400 here, so the last slide stays for a full interval before the row returns.
    if (content && content->localPosition().x <= -(slideWidth * static_cast<float>(totalSlideCount - 1))) {
      MoveContentTo(0);
      if (dots && dots->childCount() > 0) dots->GetChild(dots->childCount() - 1)->SetAsFirstSibling();
      slideIndex = 0;
      UpdateArrows();
    }
  }
}
