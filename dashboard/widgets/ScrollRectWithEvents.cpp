/*
 * Lets the scroll rect handle the drag first, then changes the flag, then raises the event, so
 * listeners see the new state.
 */
#include "dashboard/widgets/ScrollRectWithEvents.h"

#include "platform/ui/Toggle.h"

namespace VazDashboard {

void ScrollRectWithEvents::OnBeginDrag(Engine::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  isBeingDragged = true;
  BeginDragEvent.Invoke();
}

void ScrollRectWithEvents::OnEndDrag(Engine::PointerEventData& e) {
  ScrollRect::OnEndDrag(e);
  isBeingDragged = false;
  EndDragEvent.Invoke();
}

}  // namespace VazDashboard
