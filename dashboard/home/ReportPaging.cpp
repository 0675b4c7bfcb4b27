/*
 * Connects a pair of optional buttons to a snap scroller and updates their visibility on each
 * index change.
 */
#include "dashboard/home/ReportPaging.h"

#include "dashboard/widgets/SnapScroller.h"
#include "platform/scene/GameObject.h"

namespace VazDashboard::ReportPaging {

void ShowButtonsFor(int index, const SnapScroller* scroller, Engine::Button* previous, Engine::Button* next) {
  // With 3 pages, index 2 hides the next button; without a scroller the count is 0, so index 0
  // hides both.
  const int count = scroller ? scroller->ItemCount() : 0;
  if (previous) previous->gameObject()->SetActive(index > 0);
  if (next) next->gameObject()->SetActive(index < count - 1);
}

void Bind(SnapScroller* scroller, Engine::Button* previous, Engine::Button* next) {
  // The listeners outlive this call, so they capture Ref handles instead of the raw pointers and
  // test the scroller at each tap.
  Engine::Ref<SnapScroller> snap(scroller);
  Engine::Ref<Engine::Button> back(previous), forward(next);
  if (next)
    next->onClick.AddListener([snap] {
      if (snap) snap->GoToNextPage();
    });
  if (previous)
    previous->onClick.AddListener([snap] {
      if (snap) snap->GoToPreviousPage();
    });
  if (scroller)
    scroller->IndexChanged.AddListener([snap, back, forward](int index) {
      ShowButtonsFor(index, snap.Get(), back.Get(), forward.Get());
    });
  ShowButtonsFor(0, scroller, previous, next);
}

}  // namespace VazDashboard::ReportPaging
