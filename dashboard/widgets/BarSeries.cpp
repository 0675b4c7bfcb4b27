/*
 * Draws a series of bars from data and reports clicks on them. GraphBarDataPresenter borrows one
 * GraphBarPresenter per point from a pool, gives it a share of the plot's height and a column, and
 * returns the surplus; GraphBarView then grows towards its share frame by frame. A click travels
 * from the button through the bar's view and presenter to the series' valueClicked.
 */
#include "dashboard/widgets/BarSeries.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {

// The centre of a column as a share of the width: column 2 of 7 gives 2.5 / 7, about 0.357. The
// count must not be zero.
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
  // PresentData shows bars that are already shown; dropping the old subscription first keeps one
  // click from being reported twice.
  Unsubscribe();
  if (auto* view = TypedView())
    clicks.Subscribe([&] {
      return view->AddOnBarClicked([this] {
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

// The share is of the bar's own width: 0.5 moves a 28-wide bar by 14.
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
  // MoveTowards stops at the target, so the fill can't overshoot, and deltaTime makes the pace
  // independent of the frame rate.
  currentFillPercentage = Engine::Mathf::MoveTowards(currentFillPercentage, desiredFillPercentage,
                                                     interpolationSpeed * Engine::Time::deltaTime());
  if (!barTransform) return;
  auto scale = barTransform->localScale();
  scale.y = currentFillPercentage;
  barTransform->SetLocalScale(scale);
}

void GraphBarDataPresenter::PresentData(float min, float max, const GraphDataModel& model) {
  const auto n = model.DataPoints.size();
  for (std::size_t k = 0; k < n; ++k) {
    PlotPoint top{ColumnCentre(model, static_cast<int>(k)), PlotHeight(min, max, model.DataPoints[k])};
    float value = model.DataPoints[k];
    // Bars already held are reused in order, so they move on from their present height and don't
    // start anew.
    if (k == barPresenters.size()) barPresenters.push_back(barPresenterPool->Borrow());
    auto& bar = barPresenters[k];
    bar->SetFillPercentage(top.y);
    bar->SetAnchorX(top.x);
    bar->SetHorizontalOffset(barOffsetPercentage);
    // Point and value are copied into the handler, which is replaced on each call, so a click
    // reports the data last presented.
    bar->SetOnClicked([this, top, value] { valueClicked.Raise(top, value); });
    bar->Show();
  }
  while (barPresenters.size() > n) {
    // The handler goes before the bar does, so a pooled bar holds no callback into this series.
    // Going from 7 points to 3 returns the bars from index 6 down to 3.
    barPresenters.back()->SetOnClicked(nullptr);
    barPresenterPool->Return(barPresenters.back());
    barPresenters.pop_back();
  }
  std::vector<IGraphBarView*> views;
  for (auto& bar : barPresenters)
    if (auto* view = bar->TypedView()) views.push_back(view);
  if (auto* view = TypedView()) view->PlaceBars(views);
}

void GraphBarDataPresenter::SetColor(Engine::Color color) {
  if (auto* view = TypedView()) view->SetColor(color);
}

void GraphBarDataPresenter::SetHorizontalBarOffset(float share) {
  // Kept for bars borrowed later, which get it in PresentData.
  barOffsetPercentage = share;
  for (auto& bar : barPresenters) bar->SetHorizontalOffset(share);
}

void GraphBarDataPresenter::Show() {
  BasePresenter::Show();
  for (auto& bar : barPresenters) bar->Show();
}

void GraphBarDataPresenter::Hide() {
  BasePresenter::Hide();
  for (auto& bar : barPresenters) bar->Hide();
}

void GraphBarDataView::SetColor(Engine::Color value) {
  color = value;
  Recolour();
}

void GraphBarDataView::PlaceBars(const std::vector<IGraphBarView*>& bars) {
  // The list is rebuilt in full, so bars given back to the pool are no longer recoloured from
  // here.
  displayedBars.clear();
  for (auto* bar : bars) {
    if (content) bar->SetParent(content);
    displayedBars.emplace_back(bar);
  }
  // New bars may carry another colour, so the stored one is applied again.
  Recolour();
}

void GraphBarDataView::SetHighlightPoints(const std::vector<IGraphDotView*>& dots) {
  displayedDots.clear();
  for (auto* dot : dots) {
    if (dotsContent) dot->SetParent(dotsContent);
    displayedDots.emplace_back(dot);
  }
  Recolour();
}

void GraphBarDataView::Recolour() {
  for (auto& dot : displayedDots)
    if (auto* view = dot.Get()) view->SetColor(color);
  for (auto& bar : displayedBars)
    if (auto* view = bar.Get()) view->SetFillColor(color);
}

}  // namespace VazDashboard
