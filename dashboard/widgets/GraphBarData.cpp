/*
 * Turns a model into a row of bars, borrowing bar presenters from a pool and giving back those no
 * longer needed. PresentData sets up the bars, then hands their views to the series view, which
 * parents and colours them. A tap on a bar is raised again as valueClicked with the bar's top and
 * its value. The view remembers the colour and the views on display, so colour and bars may be set
 * in either order.
 */
#include "dashboard/widgets/GraphBarData.h"

#include "dashboard/widgets/GraphBar.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {

// Bars are matched to values by index and reused. With five bars and a model of three values, bars
// 0 to 2 are set again and two go back to the pool; an empty model returns them all. The pool must
// not be null once a bar has to be borrowed or returned.
void GraphBarDataPresenter::PresentData(float min, float max, const GraphDataModel& model) {
  const auto n = model.DataPoints.size();
  for (std::size_t k = 0; k < n; ++k) {
    PlotPoint top{ColumnCentre(model, static_cast<int>(k)), PlotHeight(min, max, model.DataPoints[k])};
    float value = model.DataPoints[k];
    if (k == barPresenters.size()) barPresenters.push_back(barPresenterPool->Borrow());
    auto& bar = barPresenters[k];
    bar->SetFillPercentage(top.y);
    bar->SetAnchorX(top.x);
    bar->SetHorizontalOffset(barOffsetPercentage);
    // top and value are captured by copy, so the tap reports what was presented even after the
    // loop's locals are gone. A later model replaces the action.
    bar->SetOnClicked([this, top, value] { valueClicked.Raise(top, value); });
    bar->Show();
  }
  while (barPresenters.size() > n) {
    // The action captures this series, so it is cleared before the bar goes back to the pool,
    // where another series may borrow it.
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
  // Stored as well as applied, because PresentData gives the same offset to bars borrowed later.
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
  // The new list replaces the old one; clearing forgets the earlier bars but does not hide or
  // reparent them here.
  displayedBars.clear();
  for (auto* bar : bars) {
    if (content) bar->SetParent(content);
    displayedBars.emplace_back(bar);
  }
  // Newly placed bars may still have another fill colour, so the stored one is applied at once.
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

// Dots and bars share the series colour. A held view may be gone, hence the test on Get().
void GraphBarDataView::Recolour() {
  for (auto& dot : displayedDots)
    if (auto* view = dot.Get()) view->SetColor(color);
  for (auto& bar : displayedBars)
    if (auto* view = bar.Get()) view->SetFillColor(color);
}

}  // namespace VazDashboard
