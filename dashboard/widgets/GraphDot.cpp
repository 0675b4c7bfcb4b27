/*
 * Moves a dot's position, colour and taps between presenter and view, and fills the label of a
 * tapped point. A dot's tap runs from its button through the view's event to the presenter's
 * onClicked. The presenter listens from Show until Hide or the loss of its view.
 */
#include "dashboard/widgets/GraphDot.h"

#include "dashboard/core/StringExtensions.h"
#include "dashboard/widgets/GraphPoint.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

void GraphDotPresenter::SetNormalizedPosition(Engine::Vector2 position) {
  if (auto* view = TypedView()) view->SetNormalizedPosition(position);
}

void GraphDotPresenter::SetColor(Engine::Color color) {
  if (auto* view = TypedView()) view->SetColor(color);
}

void GraphDotPresenter::Show() {
  BasePresenter::Show();
  if (auto* view = TypedView())
    clicks.Subscribe([&] {
      return view->AddOnClicked([this] {
        // onClicked is looked up at each tap, so it can be exchanged or emptied while the dot is
        // shown.
        if (onClicked) onClicked();
      });
    });
}

void GraphDotPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void GraphDotPresenter::OnViewDestroyed() { Unsubscribe(); }

// Without a view there is nothing to remove the handler from, but the subscription is still told
// to end.
void GraphDotPresenter::Unsubscribe() {
  auto* view = TypedView();
  clicks.Unsubscribe([&](int id) {
    if (view) view->RemoveOnClicked(id);
  });
}

void GraphDotView::SetColor(Engine::Color color) {
  if (dotGraphic) dotGraphic->SetColor(color);
}

void GraphDotView::Awake() {
  if (dotButton) dotButton->onClick.AddListener([this] { clicked.Raise(); });
}

// x and y are shares of the plot, while value is the number shown as text. Without a view the call
// has no effect and nothing is kept for later.
void GraphPointPresenter::SetPositionAndValue(float x, float y, float value) {
  auto* view = TypedView();
  if (!view) return;
  view->SetNormalizedPosition({x, y});
  view->SetTextValue(Engine::Format("{0}", value));
}

}  // namespace VazDashboard
