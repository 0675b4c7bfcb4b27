/*
 * Implements the small parts around a graph's series: dots, the label of a tapped point, the limit
 * line and the popup that explains the limit. The interactive ones follow one pattern: the view
 * turns button clicks into its own event, and the presenter subscribes to that event in Show and
 * lets go in Hide, on loss of the view and on destruction. Positions are passed on as shares of
 * the plot and are not stored by the presenters. The popup's limit is stored, so Show can send it
 * again.
 */
#include "dashboard/widgets/GraphMarkers.h"

#include <cmath>

#include "dashboard/core/StringExtensions.h"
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
  // Subscribing needs a view; if there is none at this point, taps arrive only after a later Show.
  if (auto* view = TypedView())
    clicks.Subscribe([&] {
      // The handler captures the presenter, not the local view pointer, which is gone when the tap
      // comes.
      return view->AddOnClicked([this] {
        if (onClicked) onClicked();
      });
    });
}

void GraphDotPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void GraphDotPresenter::OnViewDestroyed() { Unsubscribe(); }

// The view is fetched first and may be null; then the id is given up without a call to the view.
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

void GraphPointPresenter::SetPositionAndValue(float x, float y, float value) {
  auto* view = TypedView();
  if (!view) return;
  // Position and text are set together, so the label does not show one point's value at another
  // point's place.
  view->SetNormalizedPosition({x, y});
  view->SetTextValue(Engine::Format("{0}", value));
}

void GraphLimitPresenter::SetGraphDataRange(float min, float max) {
  // The height is the limit's share of the range: 30 between 0 and 40 gives 0.75. A new range
  // needs a new call, or the line stays at the old height.
  if (auto* view = TypedView()) view->SetAnchorY(Engine::Mathf::InverseLerp(min, max, limit));
}

void GraphLimitPresenter::Show() {
  BasePresenter::Show();
  if (auto* view = TypedView())
    clicks.Subscribe([&] {
      return view->AddOnLimitClick([this] {
        // The callback may be empty; the line is then shown but a tap on it does nothing.
        if (navigateToLimitDescription) navigateToLimitDescription();
      });
    });
}

void GraphLimitPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void GraphLimitPresenter::OnViewDestroyed() { Unsubscribe(); }

void GraphLimitPresenter::Unsubscribe() {
  auto* view = TypedView();
  clicks.Unsubscribe([&](int id) {
    if (view) view->RemoveOnLimitClick(id);
  });
}

void GraphLimitView::Awake() {
  if (limitButton) limitButton->onClick.AddListener([this] { clicked.Raise(); });
}

void GraphInformationPresenter::SetLimit(float value) {
  // Skips the view for an equal value; the comparison is on the full float, so 60.2 after 60.7 is
  // sent although both are shown as 60.
  if (value == limit) return;
  limit = value;
  if (auto* view = TypedView()) view->SetLimit(static_cast<int>(std::trunc(value)));
}

void GraphInformationPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  if (!view) return;
  closes.Subscribe([&] {
    return view->AddOnCloseButton([this] {
      // The view is fetched anew at the tap instead of captured. Hiding just the view leaves this
      // subscription in place, so the buttons work again when the view reappears.
      if (auto* v = TypedView()) v->Hide();
    });
  });
  // Sent without comparing, since a view attached after the last SetLimit has not received the
  // limit yet.
  view->SetLimit(static_cast<int>(std::trunc(limit)));
}

void GraphInformationPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void GraphInformationPresenter::OnViewDestroyed() { Unsubscribe(); }

void GraphInformationPresenter::Unsubscribe() {
  auto* view = TypedView();
  closes.Unsubscribe([&](int id) {
    if (view) view->RemoveOnCloseButton(id);
  });
}

void GraphInformationView::SetLimit(int limit) {
  std::string text;
  if (titleText) {
    // The format is looked up on each call, and the limit takes the place of its placeholder.
    StringExtensions::TryFormat(Localization::Localization::LT(titleFormat), text, limit);
    titleText->SetText(text);
  }
  if (descriptionText) {
    StringExtensions::TryFormat(Localization::Localization::LT(textFormat), text, limit);
    descriptionText->SetText(text);
  }
}

void GraphInformationView::Awake() {
  // Both buttons raise the same event, so the presenter cannot tell them apart; either may be
  // unset.
  for (Engine::Button* button : {closeButton1.Get(), closeButton2.Get()})
    if (button) button->onClick.AddListener([this] { closed.Raise(); });
}

}  // namespace VazDashboard
