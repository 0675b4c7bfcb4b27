#pragma once
// Paging on scroll views: a horizontal snap scroller of equally wide pages with page dots, a
// scroll view that reports its drags, and a pager that moves a row of level panels one per swipe.
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/ScrollRect.h"

namespace Engine {
class HorizontalLayoutGroup;
class Toggle;
}  // namespace Engine

// The page dots of a snap scroller, one toggle per page.
class Pagination : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::Toggle>> toggles;
  // Turns the page's dot on.
  void Select(int index);

 protected:
};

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

// Moves a row of equally wide level panels one panel per swipe, within `levelCount` levels.
class ScrollingDashboardLevel : public Engine::MonoBehaviour,
                                public Engine::IBeginDragHandler,
                                public Engine::IDragHandler,
                                public Engine::IEndDragHandler {
 public:
  int levelCount = 5;
  Engine::Ref<Engine::RectTransform> content;
  Engine::Ref<Engine::HorizontalLayoutGroup> layoutGroup;
  Engine::Ref<Engine::RectTransform> levelObj;
  static constexpr float kMoveTime = 0.2f;

  int LevelIndex() const { return levelIndex; }
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData&) override {}
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void MoveBy(float dx);

  int levelIndex = 1;
  float contentStartPosX = 0, spacing = 0, dragStartX = 0, dragEndX = 0;
  // The running move of the row's local x.
  float moveFrom = 0, moveTo = 0, moveTime = -1;
};

namespace VazDashboard {

class IScrollRectWithEvents {
 public:
  virtual ~IScrollRectWithEvents() = default;
  virtual int AddBeginDrag(std::function<void()> handler) = 0;
  virtual void RemoveBeginDrag(int id) = 0;
  virtual int AddEndDrag(std::function<void()> handler) = 0;
  virtual void RemoveEndDrag(int id) = 0;
  virtual bool IsBeingDragged() const = 0;
};

// A scroll view that tells when a drag starts and ends.
class ScrollRectWithEvents : public Engine::ScrollRect, public IScrollRectWithEvents {
 public:
  Engine::UIEvent<> BeginDragEvent, EndDragEvent;
  int AddBeginDrag(std::function<void()> handler) override {
    return BeginDragEvent.AddListener(std::move(handler));
  }
  void RemoveBeginDrag(int id) override { BeginDragEvent.RemoveListener(id); }
  int AddEndDrag(std::function<void()> handler) override {
    return EndDragEvent.AddListener(std::move(handler));
  }
  void RemoveEndDrag(int id) override { EndDragEvent.RemoveListener(id); }
  bool IsBeingDragged() const override { return isBeingDragged; }
  void SetIsBeingDragged(bool value) { isBeingDragged = value; }
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 private:
  bool isBeingDragged = false;
};

}  // namespace VazDashboard
