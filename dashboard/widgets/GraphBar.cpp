/*
 * Passes a bar's position, fill share and taps between its presenter and its view. The presenter's
 * setters go straight to the view and keep no copy, so a value set while there is no view is lost.
 * Taps travel the other way, from the button through the view's event to the action given to
 * SetOnClicked. The fill share is a target that the view approaches frame by frame in Update.
 */
#include "dashboard/widgets/GraphBar.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {

// Half a column is added to reach the centre: column 3 of 7 gives 1/7 * 3.5 = 0.5, column 0 about
// 0.071. columnCount must not be 0, as it is the divisor.
float CalculateBarAnchorPoint(int column, int columnCount) {
  return 1.0f / static_cast<float>(columnCount) * (static_cast<float>(column) + 0.5f);
}

void GraphBarPresenter::SetAnchorX(float x) {
  if (auto* view = TypedView()) view->SetAnchorX(x);
}

void GraphBarPresenter::SetHorizontalOffset(float share) {
  if (auto* view = TypedView()) view->SetHorizontalOffset(share);
}

void GraphBarPresenter::SetFillPercentage(float share) {
  if (auto* view = TypedView()) view->SetFillPercentage(share);
}

void GraphBarPresenter::Show() {
  BasePresenter::Show();
  // Drops the earlier registration first: GraphBarDataPresenter shows reused bars again with each
  // new model, and one tap must not be reported twice.
  Unsubscribe();
  if (auto* view = TypedView())
    clicks.Subscribe([&] {
      return view->AddOnBarClicked([this] {
        // onBarClicked is read at the time of the tap, so SetOnClicked takes effect without a new
        // subscription, and a null action simply ignores the tap.
        if (onBarClicked) onBarClicked();
      });
    });
}

void GraphBarPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void GraphBarPresenter::Unsubscribe() {
  auto* view = TypedView();
  clicks.Unsubscribe([&](int id) {
    if (view) view->RemoveOnBarClicked(id);
  });
}

void GraphBarView::SetHorizontalOffset(float share) {
  auto* rt = dynamic_cast<Engine::RectTransform*>(transform());
  if (!rt) return;
  // A bar stands on the axis: its bottom at the plot's bottom, wherever its view was before.
  rt->SetAnchoredPosition({rt->rect().width * share, 0});
}

void GraphBarView::SetBackgroundColor(Engine::Color color) {
  if (backgroundGraphic) backgroundGraphic->SetColor(color);
}

void GraphBarView::SetFillColor(Engine::Color color) {
  if (foregroundGraphic) foregroundGraphic->SetColor(color);
}

void GraphBarView::Awake() {
  if (graphButton) graphButton->onClick.AddListener([this] { clicked.Raise(); });
}

void GraphBarView::Update() {
  // The step is scaled by the frame time, so the speed does not depend on the frame rate: at speed
  // 1, growing from 0 to 0.6 takes 0.6 seconds.
  currentFillPercentage = Engine::Mathf::MoveTowards(currentFillPercentage, desiredFillPercentage,
                                                     interpolationSpeed * Engine::Time::deltaTime());
  if (!barTransform) return;
  auto scale = barTransform->localScale();
  scale.y = currentFillPercentage;
  barTransform->SetLocalScale(scale);
}

}  // namespace VazDashboard
