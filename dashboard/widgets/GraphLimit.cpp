/*
 * Places a graph's limit line at its height and forwards a tap on it to the navigation callback.
 * SetGraphDataRange has to be called again whenever the plotted range changes, because the
 * presenter does not keep the range.
 */
#include "dashboard/widgets/GraphLimit.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

void GraphLimitPresenter::SetGraphDataRange(float min, float max) {
  // Turns the limit into a share of the range: from 0 to 200, a limit of 120 puts the line at 0.6.
  // Without a view the position is not remembered.
  if (auto* view = TypedView()) view->SetAnchorY(Engine::Mathf::InverseLerp(min, max, limit));
}

void GraphLimitPresenter::Show() {
  BasePresenter::Show();
  if (auto* view = TypedView())
    clicks.Subscribe([&] {
      return view->AddOnLimitClick([this] {
        if (navigateToLimitDescription) navigateToLimitDescription();
      });
    });
}

void GraphLimitPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void GraphLimitPresenter::OnViewDestroyed() { Unsubscribe(); }

// Shared by Hide, OnViewDestroyed and the destructor, so it has to work with and without a view.
void GraphLimitPresenter::Unsubscribe() {
  auto* view = TypedView();
  clicks.Unsubscribe([&](int id) {
    if (view) view->RemoveOnLimitClick(id);
  });
}

void GraphLimitView::Awake() {
  if (limitButton) limitButton->onClick.AddListener([this] { clicked.Raise(); });
}

}  // namespace VazDashboard
