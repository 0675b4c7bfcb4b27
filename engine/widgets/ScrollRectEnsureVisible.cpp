/*
 * Moves the content of a scroll rect with tweens: a glide while a left or right button is held,
 * and a move that centres a given cell. SetScrollView has to run first, since it stores the
 * content and the mask and works out maxContentPos, the stop on the right used by both kinds of
 * move. Releasing a button starts a short routine that ends the glide; a new press stops that
 * routine, which would otherwise cut the new glide short.
 */
#include "engine/widgets/ScrollRectEnsureVisible.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/ui/Layout.h"

void ScrollRectEnsureVisible::SetScrollView(Engine::ScrollRect* rect) {
  mScrollRect = rect;
  if (!rect) return;
  mContent = rect->content;
  _MaskTransform =
      rect->viewport ? rect->viewport.Get() : dynamic_cast<Engine::RectTransform*>(rect->transform());
  if (auto* grid = mContent ? mContent->GetComponent<Engine::GridLayoutGroup>() : nullptr) {
    cell_x = grid->cellSize.x;
    spacing_x = grid->spacing.x;
  }
  float viewRight = _MaskTransform ? _MaskTransform->rect().xMax() : 0;
  float contentRight = mContent ? mContent->rect().xMax() : 0;
  Debug::Log("########## mScrollRect.viewport : " + Debug::TextOf(viewRight));
  Debug::Log("########## mContent.rect.xMax : " + Debug::TextOf(contentRight));
  // A view of 500 over a content of 1100 gives -615, 15 units past the point where the right edges
  // meet.
  maxContentPos = viewRight - contentRight - 15;
}

void ScrollRectEnsureVisible::PressLeftButton(bool onPress) {
  if (!onPress) {
    ChangeCoroutine(SlideDelay());
    return;
  }
  StopRoutine(currentCoroutine);
  if (!mContent) return;
  // The time grows with the distance, which keeps the speed the same from anywhere: 138 units at a
  // sensitivity of 1 take 2 seconds. At x 0 the time is 0 and no tween starts.
  _AnimTime = std::fabs(ContentX()) / (scrollSensitive * 69);
  if (_AnimTime > 0) Engine::TweenLocalMoveX(mContent.Get(), 0, _AnimTime);
}

void ScrollRectEnsureVisible::PressRightButton(bool onPress) {
  if (!onPress) {
    ChangeCoroutine(SlideDelay());
    return;
  }
  StopRoutine(currentCoroutine);
  if (!mContent || !_MaskTransform) return;
  // What is still hidden on the right: 1100 - (255 + 500) = 345 units, or 5 seconds. At the end it
  // is zero or less and nothing moves.
  float way = mContent->rect().xMax() - (std::fabs(ContentX()) + _MaskTransform->rect().xMax());
  _AnimTime = way / (scrollSensitive * 69);
  if (way > 0 && _AnimTime > 0) Engine::TweenLocalMoveX(mContent.Get(), maxContentPos, _AnimTime);
}

void ScrollRectEnsureVisible::ChangeCoroutine(Engine::Routine task) {
  // One routine at a time: a second release replaces the first and its wait starts over.
  StopRoutine(currentCoroutine);
  currentCoroutine = StartRoutine(std::move(task));
}

Engine::Routine ScrollRectEnsureVisible::SlideDelay() {
  Debug::Log("########### SlideDelay ########");
  co_await Engine::WaitForSeconds(0.3f);
  // False leaves the content where the glide has brought it instead of jumping to the end.
  if (mContent) Engine::Tweens::Kill(mContent.Get(), false);
}

void ScrollRectEnsureVisible::MoveTween(float end, float time, std::function<void()> moveEnd) {
  if (!mContent) return;
  Engine::TweenLocalMoveX(mContent.Get(), end, time).OnComplete([moveEnd = std::move(moveEnd)] {
    if (moveEnd) moveEnd();
  });
}

void ScrollRectEnsureVisible::AutoScroll(std::function<void()> finish, Engine::RectTransform* target) {
  if (!mContent || !_MaskTransform || !target) {
    // The callback runs even when nothing can move, so a caller waiting for it is not left
    // hanging.
    if (finish) finish();
    return;
  }
  float tx = target->localPosition().x;
  float cx = ContentX();
  if (std::fabs(cx) >= mContent->rect().xMax()) {
    if (finish) finish();
    return;
  }
  // Only a cell reaching past the right edge is centred. In a view of 500, a cell of 100 at 710
  // with spacing 10 gives 770 and moves; one at 160 gives 220 and stays.
  if (spacing_x + (std::fabs(tx) - std::fabs(cx) + cell_x * 0.5f) >= _MaskTransform->rect().xMax())
    CenterOnItem(std::move(finish), target);
  else if (finish)
    finish();
}

void ScrollRectEnsureVisible::CenterOnItem(std::function<void()> finish, Engine::RectTransform* target) {
  if (!mContent || !_MaskTransform || !target) {
    if (finish) finish();
    return;
  }
  Engine::Vector2 c = _MaskTransform->rect().center();
  Engine::Vector3 t = target->localPosition();
  // Keeps the row between its two stops: with a centre of 250, a cell at 1040 asks for -790 and
  // gets -615. A content narrower than the view can make maxContentPos positive, and the min then
  // keeps the lower bound from passing the upper one.
  float x = std::clamp(c.x - t.x, std::min(maxContentPos, 0.0f), 0.0f);
  float y = c.y - t.y;
  bool horizontal = mScrollRect && mScrollRect->horizontal;
  bool vertical = mScrollRect && mScrollRect->vertical;
  // A sideways move keeps the height the content has now.
  if (horizontal && x < 0) y = mContent->localPosition().y;
  if (vertical) {
    if (y >= 0)
      y = 0;
    else
      x = mContent->localPosition().x;
  }
  Engine::TweenLocalMove(mContent.Get(), {x, y, 0}, 0.5f).OnComplete([finish = std::move(finish)] {
    if (finish) finish();
  });
}
