#pragma once
// A paged horizontal scroll that always comes to rest on a page, for the home page's carousels and
// the report popups' pages.
#include <vector>

#include "dashboard/widgets/Pagination.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ScrollRect.h"

// On the object of a horizontal scroll view: always comes to rest on a page, follows quick
// swipes to the neighbouring page and glides there in `duration` seconds.
class SnapScroller : public Engine::MonoBehaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IEndDragHandler {
 public:
  float minSwipeDistance = 5;
  int itemCount = 0;
  float duration = 0.3f;
  Engine::Ref<Pagination> pagination;

  // Raised with the page after every glide.
  Engine::UIEvent<int> IndexChanged;
  int ItemCount() const { return itemCount; }
  void GoToNextPage();
  void GoToPreviousPage();
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

  const std::vector<float>& ItemPositions() const { return itemPositions; }
  float NormalizedItemHalfWidth() const { return normalizedItemHalfWidth; }
  int TargetItemIndex() const { return targetItemIndex; }
  bool IsLerping() const { return isLerping; }

 protected:
  void Awake() override;
  void OnTransformParentChanged() override;
  void Update() override;

 private:
  void GoTo(int index);
  float Position() const;

  Engine::ScrollRect* scrollRect = nullptr;
  std::vector<float> itemPositions;
  float normalizedItemHalfWidth = 0;
  int targetItemIndex = 0;
  bool isLerping = false;
  float durationCounter = 0, lerpStartPosition = 0, dragStartPosition = 0;
};
