/*
 * Adds drag events and a drag flag to a scroll rect, and offers them through an interface, so that
 * users need not depend on the scroll rect itself.
 */
#pragma once
// The scroll rect with events (with `IScrollRectWithEvents`).
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/ScrollRect.h"

namespace VazDashboard {

class IScrollRectWithEvents {
 public:
  virtual ~IScrollRectWithEvents() = default;
  // Returns the id that RemoveBeginDrag takes. The two events keep separate listeners, so an id is
  // valid only for the event it came from.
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
  // Changes the flag alone and raises no event; the next drag start or end overwrites it.
  void SetIsBeingDragged(bool value) { isBeingDragged = value; }
  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 private:
  bool isBeingDragged = false;
};

}  // namespace VazDashboard
