/*
 * Draws several data series against one shared scale, with labels, guide lines, a limit line and a
 * point for the clicked value. PresentGraphData stores the models, and the scale is worked out
 * afresh from them each time it is needed, then handed to the series, guide labels and guide
 * lines. Labels and horizontal lines come from pools and are kept between calls. A click on a
 * series value shows the point; a background click or new data hides it. The view puts the pieces
 * into their containers and passes background clicks on.
 */
#include "dashboard/widgets/Graph.h"

#include <cmath>

#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/IGraphData.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

GraphPresenter::GraphPresenter(IGraphView* view,
                               std::vector<std::shared_ptr<IGraphDataPresenter>> dataPresenters,
                               std::shared_ptr<IPool<GuideLinePresenter>> horizontalGuideLinePool,
                               std::shared_ptr<IPool<LabelPresenter>> horizontalLabelPool,
                               std::shared_ptr<IPool<LabelPresenter>> verticalLabelPool,
                               std::shared_ptr<GuideLinePresenter> verticalGuideLinePresenter,
                               std::shared_ptr<GraphLimitPresenter> limitPresenter, float graphMinDataMax,
                               float graphMaxMultiplier, std::shared_ptr<GraphPointPresenter> pointPresenter,
                               int graphRoundTo)
    : BasePresenter(view),
      dataPresenters(std::move(dataPresenters)),
      seriesSubscriptions(this->dataPresenters.size(), -1),
      horizontalGuideLinePool(std::move(horizontalGuideLinePool)),
      horizontalLabelPool(std::move(horizontalLabelPool)),
      verticalLabelPool(std::move(verticalLabelPool)),
      verticalGuideLinePresenter(std::move(verticalGuideLinePresenter)),
      limitPresenter(std::move(limitPresenter)),
      pointPresenter(std::move(pointPresenter)),
      graphMinDataMax(graphMinDataMax),
      graphMaxMultiplier(graphMaxMultiplier),
      graphRoundTo(graphRoundTo) {
  // The vector and pointer parameters have been moved from by now, so the body reads the members
  // of the same names through this.
  if (view) {
    // The first series is drawn last, on top.
    std::vector<IView*> series;
    for (auto it = this->dataPresenters.rbegin(); it != this->dataPresenters.rend(); ++it)
      series.push_back((*it)->View());
    view->DisplayGraphData(series);
  }
  if (this->limitPresenter) {
    if (view) view->DisplayLimit(this->limitPresenter->TypedView());
    // No data has been presented yet, so this first range rests on graphMinDataMax and the
    // multiplier.
    this->limitPresenter->SetGraphDataRange(Min, GraphMax());
  }
  if (this->verticalGuideLinePresenter) {
    if (view) view->DisplayVerticalGuideLine(this->verticalGuideLinePresenter->View());
    this->verticalGuideLinePresenter->Hide();
  }
  if (this->pointPresenter) {
    this->pointPresenter->Hide();
    if (view) view->DisplayGraphPoint(this->pointPresenter->TypedView());
  }
}

GraphPresenter::~GraphPresenter() {
  // The series presenters are shared and may outlive this object, while their click handlers
  // capture this.
  UnsubscribeSeries();
  if (auto* view = TypedView())
    backgroundClicks.Unsubscribe([&](int id) { view->RemoveOnBackgroundClick(id); });
}

float GraphPresenter::RoundUpDataValue(float value, int roundTo) {
  // A step of 0 means no rounding and also avoids a division by zero. With step 5, 23 becomes 25
  // and 25 stays 25.
  if (roundTo == 0) return value;
  return static_cast<float>(roundTo) * std::ceil(value / static_cast<float>(roundTo));
}

float GraphPresenter::RoundDataValue(float value, int roundTo) {
  if (roundTo == 0) return value;
  // In the default rounding mode a tie goes to the even multiple: with step 5, 12.5 becomes 10 and
  // 17.5 becomes 20.
  return static_cast<float>(roundTo) * std::nearbyint(value / static_cast<float>(roundTo));
}

float GraphPresenter::DataMax() const {
  float max = 0;
  bool any = false;
  for (const auto& model : graphData) {
    // The first model's maximum is taken as it is, so the initial 0 counts only when there are no
    // models. graphMinDataMax is the floor in either case.
    max = any ? std::max(max, model.MaxValue()) : model.MaxValue();
    any = true;
  }
  return std::max(graphMinDataMax, max);
}

float GraphPresenter::RoundedDataMax() const { return RoundUpDataValue(DataMax(), graphRoundTo); }

std::array<float, 3> GraphPresenter::CalculateRoundedGraphValues() const {
  float dataMax = DataMax();
  // Small data keeps the fixed minimum scale, unrounded, so the graph does not stretch low values
  // to full height.
  if (graphMinDataMax > 0 && dataMax <= graphMinDataMax) return {0, graphMinDataMax * 0.5f, graphMinDataMax};
  if (graphRoundTo < 1) return {0, dataMax * 0.5f, dataMax};
  float step = static_cast<float>(graphRoundTo);
  // Rounding the middle up and doubling it keeps both labels on multiples of the step. With step 5
  // and a maximum of 23, the rounded maximum is 25, its half 12.5 goes up to 15, and the top
  // becomes 30.
  float middle = step * std::ceil(RoundedDataMax() * 0.5f / step);
  float top = RoundDataValue(2 * middle, graphRoundTo);
  return {0, middle, top};
}

float GraphPresenter::GraphMax() const { return CalculateRoundedGraphValues()[2] * graphMaxMultiplier; }

void GraphPresenter::PresentGraphData(const std::vector<GraphDataModel>& models) {
  if (pointPresenter) pointPresenter->Hide();
  // Stored before GraphMax is called, because the scale is computed from graphData. Models beyond
  // the number of series are not drawn but still count towards the maximum.
  graphData = models;
  float max = GraphMax();
  for (std::size_t i = 0; i < dataPresenters.size(); ++i) {
    auto& series = dataPresenters[i];
    if (i < models.size()) {
      // A series that is already subscribed keeps its handler, so presenting again does not make
      // one click count twice.
      if (seriesSubscriptions[i] < 0)
        seriesSubscriptions[i] =
            series->AddOnValueClicked([this](PlotPoint p, float v) { OnValueClicked(p, v); });
      series->PresentData(Min, max, models[i]);
      series->Show();
    } else {
      if (seriesSubscriptions[i] >= 0) series->RemoveOnValueClicked(seriesSubscriptions[i]);
      seriesSubscriptions[i] = -1;
      series->Hide();
    }
  }
  if (verticalLabelPool) PresentGuideLabels();
  if (horizontalGuideLinePool) PresentHorizontalGuideLines();
}

void GraphPresenter::PresentGuideLabels() {
  auto values = CalculateRoundedGraphValues();
  float max = GraphMax();
  while (verticalLabels.size() < values.size()) verticalLabels.push_back(verticalLabelPool->Borrow());
  if (limitPresenter) {
    limitPresenter->SetGraphDataRange(Min, max);
    // A limit above the top of the graph is hidden, as it would fall outside the plotted range.
    if (limitPresenter->Limit() <= max)
      limitPresenter->Show();
    else
      limitPresenter->Hide();
  }
  std::vector<ILabelView*> views;
  // The index moves on only when a label is kept, because erasing one shifts the next into its
  // place.
  for (std::size_t i = 0; i < verticalLabels.size();) {
    auto& label = verticalLabels[i];
    if (i < values.size()) {
      label->SetText(Engine::Format("{0}", values[i]));
      label->SetAnchorY(PlotHeight(Min, max, values[i]));
      if (auto* view = label->TypedView()) views.push_back(view);
      ++i;
    } else {
      verticalLabelPool->Return(label);
      verticalLabels.erase(verticalLabels.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (auto* view = TypedView()) view->DisplayGuideLabels(views);
}

void GraphPresenter::PresentHorizontalGuideLines() {
  auto [bottom, middle, top] = CalculateRoundedGraphValues();
  // Adds a line half way between neighbouring labels: for 0, 15 and 30 the lines stand at 0, 7.5,
  // 15, 22.5 and 30.
  const std::array<float, 5> values{bottom, middle / 2, middle, (middle + top) / 2, top};
  float max = GraphMax();
  IPoolExtensions::Union(*horizontalGuideLinePool, values.size(), horizontalGuideLines);
  std::vector<IView*> views;
  for (std::size_t i = 0; i < values.size(); ++i) {
    horizontalGuideLines[i]->SetAnchorY(PlotHeight(Min, max, values[i]));
    horizontalGuideLines[i]->Show();
    if (auto* view = horizontalGuideLines[i]->View()) views.push_back(view);
  }
  if (auto* view = TypedView()) view->DisplayHorizontalGuideLines(views);
}

void GraphPresenter::PresentLabels(const std::vector<std::string>& texts, std::optional<int> selectedIndex) {
  if (horizontalLabelPool) {
    IPoolExtensions::Union(*horizontalLabelPool, texts.size(), horizontalLabels);
    std::vector<ILabelView*> views;
    // Indexing texts by label relies on Union leaving one label for each text.
    for (std::size_t i = 0; i < horizontalLabels.size(); ++i) {
      auto& label = horizontalLabels[i];
      label->SetText(texts[i]);
      label->SetSelected(selectedIndex && *selectedIndex == static_cast<int>(i));
      label->Show();
      if (auto* view = label->TypedView()) views.push_back(view);
    }
    if (auto* view = TypedView()) view->DisplayLabels(views);
  }
  if (verticalGuideLinePresenter) {
    if (!selectedIndex || texts.empty()) {
      verticalGuideLinePresenter->Hide();
    } else {
      // Each text owns an equal slice of the width and the line stands in the middle of it: index
      // 2 of 7 gives 2.5 / 7, about 0.357.
      verticalGuideLinePresenter->SetAnchorX((static_cast<float>(*selectedIndex) + 0.5f) /
                                             static_cast<float>(texts.size()));
      verticalGuideLinePresenter->Show();
    }
  }
}

void GraphPresenter::OnValueClicked(PlotPoint position, float value) {
  if (!pointPresenter) return;
  pointPresenter->SetPositionAndValue(position.x, position.y, value);
  pointPresenter->Show();
}

void GraphPresenter::OnBackgroundClick() {
  // Handlers of the background click run before the point is hidden.
  backgroundOnClick.Raise();
  if (pointPresenter) pointPresenter->Hide();
}

void GraphPresenter::Show() {
  BasePresenter::Show();
  if (auto* view = TypedView())
    backgroundClicks.Subscribe([&] { return view->AddOnBackgroundClick([this] { OnBackgroundClick(); }); });
}

void GraphPresenter::Hide() {
  BasePresenter::Hide();
  auto* view = TypedView();
  // Runs even without a view; just the removal from the view is skipped then.
  backgroundClicks.Unsubscribe([&](int id) {
    if (view) view->RemoveOnBackgroundClick(id);
  });
}

void GraphPresenter::OnViewDestroyed() {
  // The empty callback leaves the view untouched, as it is being destroyed.
  backgroundClicks.Unsubscribe([](int) {});
}

void GraphPresenter::UnsubscribeSeries() {
  for (std::size_t i = 0; i < dataPresenters.size(); ++i)
    if (seriesSubscriptions[i] >= 0) dataPresenters[i]->RemoveOnValueClicked(seriesSubscriptions[i]);
  std::fill(seriesSubscriptions.begin(), seriesSubscriptions.end(), -1);
}

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

template <class V>
void Place(V* view, Engine::Transform* container) {
  // Without a view or a container nothing moves, and the view keeps its current parent.
  if (view && container) view->SetParent(container);
}

template <class V>
void Redisplay(std::vector<HeldView<V>>& displayed, const std::vector<V*>& views,
               Engine::Transform* container) {
  // The old views are hidden before the new ones are shown, so a view in both lists ends up
  // visible. The other order would hide it again.
  for (auto& held : displayed)
    if (auto* old = held.Get()) old->Hide();
  displayed.clear();
  for (auto* view : views) {
    Place(view, container);
    if (view) view->Show();
    displayed.emplace_back(view);
  }
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

void GraphView::DisplayGraphData(const std::vector<IView*>& series) {
  Redisplay(displayedData, series, content);
}

void GraphView::DisplayLabels(const std::vector<ILabelView*>& labels) {
  Redisplay(displayedLabels, labels, labelContent);
}

void GraphView::DisplayGuideLabels(const std::vector<ILabelView*>& labels) {
  Redisplay(displayedGuideLabels, labels, guideLabelContent);
}

void GraphView::DisplayHorizontalGuideLines(const std::vector<IView*>& lines) {
  // Only sets the parent: the presenter has already shown these lines itself.
  for (auto* line : lines) Place(line, guideLineContent);
}

void GraphView::DisplayVerticalGuideLine(IView* line) { Place(line, guideLineVerticalContent); }

void GraphView::DisplayLimit(IGraphLimitView* limit) {
  // The old limit is detached before the new one is placed, so displaying the same limit again
  // still leaves it in the container.
  if (auto* old = displayedLimit.Get()) old->SetParent(nullptr);
  Place(limit, limitContent);
  displayedLimit = HeldView<IGraphLimitView>(limit);
}

void GraphView::DisplayGraphPoint(IGraphPointView* point) {
  // Detached first for the same reason as the limit: the same point may be displayed twice.
  if (auto* old = displayedPoint.Get()) old->SetParent(nullptr);
  Place(point, pointContent);
  displayedPoint = HeldView<IGraphPointView>(point);
}

void GraphView::Awake() {
  if (backgroundButton) backgroundButton->onClick.AddListener([this] { backgroundClick.Raise(); });
}

}  // namespace VazDashboard
