/*
 * Lays out the pages as normalized scroll positions and glides between them. A parent change
 * computes the positions; the end of a drag or a page button then picks a target page and starts a
 * glide, which Update carries out before it raises IndexChanged and turns on the page's dot.
 */
#include "dashboard/widgets/SnapScroller.h"

#include <algorithm>
#include <cmath>

#include "dashboard/widgets/Pagination.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

void Pagination::Select(int index) {
  // An index without a toggle is ignored, and the other dots are not touched here.
  if (index >= 0 && index < static_cast<int>(toggles.size()) && toggles[static_cast<std::size_t>(index)])
    toggles[static_cast<std::size_t>(index)]->SetIsOn(true);
}

void SnapScroller::Awake() {
  scrollRect = GetComponent<Engine::ScrollRect>();
  itemPositions.assign(static_cast<std::size_t>(std::max(itemCount, 0)), 0.0f);
}

void SnapScroller::OnTransformParentChanged() {
  itemPositions.assign(static_cast<std::size_t>(std::max(itemCount, 0)), 0.0f);
  if (scrollRect && scrollRect->content) {
    auto* view =
        scrollRect->viewport ? scrollRect->viewport.Get() : dynamic_cast<Engine::RectTransform*>(transform());
    if (view) {
      auto size = scrollRect->content->sizeDelta();
      size.x = view->rect().width * static_cast<float>(itemCount);
      scrollRect->content->SetSizeDelta(size);
    }
  }
  // One page rests at 0; the positions need two pages to space them.
  if (itemCount < 2) {
    normalizedItemHalfWidth = 0;
    return;
  }
  // The last page lies at 1, the far end of the scroll range: five pages give 0, 0.25, 0.5, 0.75
  // and 1.
  for (int i = 0; i < itemCount; ++i)
    itemPositions[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(itemCount - 1);
  normalizedItemHalfWidth = (itemPositions[1] - itemPositions[0]) * 0.5f;
}

float SnapScroller::Position() const { return scrollRect ? scrollRect->horizontalNormalizedPosition() : 0; }

void SnapScroller::OnBeginDrag(Engine::PointerEventData&) {
  // The finger takes over from a running glide, which would otherwise keep overwriting the
  // position.
  isLerping = false;
  dragStartPosition = Position();
}

void SnapScroller::OnEndDrag(Engine::PointerEventData& e) {
  if (itemPositions.empty()) return;
  lerpStartPosition = Position();
  int nearest = 0;
  // The strict comparison leaves a tie with the lower page.
  for (std::size_t i = 1; i < itemPositions.size(); ++i)
    if (std::fabs(itemPositions[i] - lerpStartPosition) <
        std::fabs(itemPositions[static_cast<std::size_t>(nearest)] - lerpStartPosition))
      nearest = static_cast<int>(i);
  targetItemIndex = nearest;
  const float moved = std::fabs(lerpStartPosition - dragStartPosition);
  // The swipe counts from the nearest page. After half a page of travel that is already the
  // neighbour, and one more step would skip a page.
  if (e.delta.x >= minSwipeDistance && moved < normalizedItemHalfWidth) {
    GoToPreviousPage();
  } else if (e.delta.x <= -minSwipeDistance && moved < normalizedItemHalfWidth) {
    GoToNextPage();
  } else {
    durationCounter = 0;
    isLerping = true;
  }
}

void SnapScroller::GoToNextPage() { GoTo(targetItemIndex + 1); }

void SnapScroller::GoToPreviousPage() { GoTo(targetItemIndex - 1); }

void SnapScroller::GoTo(int index) {
  if (itemPositions.empty()) return;
  targetItemIndex = std::clamp(index, 0, static_cast<int>(itemPositions.size()) - 1);
  durationCounter = 0;
  lerpStartPosition = Position();
  isLerping = true;
}

void SnapScroller::Update() {
  if (!isLerping) return;
  if (durationCounter < duration) {
    durationCounter += Engine::Time::deltaTime();
    float t = std::min(durationCounter / duration, 1.0f);
    float target = itemPositions[static_cast<std::size_t>(targetItemIndex)];
    if (scrollRect)
      scrollRect->SetHorizontalNormalizedPosition(lerpStartPosition + (target - lerpStartPosition) * t);
    return;
  }
  // Cleared before the event, so that a listener can start a new glide that is not cancelled here.
  isLerping = false;
  IndexChanged.Invoke(targetItemIndex);
  if (pagination) pagination->Select(targetItemIndex);
}
