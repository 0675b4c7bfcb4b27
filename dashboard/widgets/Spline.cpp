/*
 * Turns a model's values into control points in shares of the plot and moves a drawn curve towards
 * them. PresentData computes the points, matches the number of pooled dots to the highlights, and
 * gives the view first the dots and then the points with the dots' indices. From then on the
 * view's Update carries the movement frame by frame, feeding the intermediate points to the line
 * and placing the dots on their control points. The dot list and the index list are matched by
 * position, so both have to keep the same order.
 */
#include "dashboard/widgets/Spline.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {

using Engine::Vector2;

std::vector<Vector2> SplinePresenter::ControlPoints(float min, float max, const GraphDataModel& model) {
  const int n = static_cast<int>(model.DataPoints.size());
  std::vector<Vector2> points;
  for (int k = 0; k < n; ++k)
    points.push_back({ColumnCentre(model, k), PlotHeight(min, max, model.DataPoints[k])});
  // Without data there is nothing to join, even when a neighbouring value exists. Leaving here
  // also keeps front(), back() and a division by zero columns out of reach.
  if (n == 0) return points;
  int columns = model.ColumnCount != 0 ? model.ColumnCount : n;
  float w = 1.0f / static_cast<float>(columns);
  float s = static_cast<float>(model.StartAtColumnIndex);
  float yFirst = points.front().y, yLast = points.back().y;
  if (model.PreviousValue) {
    yFirst = PlotHeight(min, max, *model.PreviousValue);
    points.insert(points.begin(), Vector2{0, yFirst});
  }
  if (model.NextValue) {
    yLast = PlotHeight(min, max, *model.NextValue);
    points.push_back({1, yLast});
  }
  // Inserted after the edge point so that it ends up in front of it. The drawn line does not reach
  // this point; it only sets how the first span bends.
  points.insert(points.begin(), Vector2{w * (s - 0.5f), yFirst});
  points.push_back({w * (static_cast<float>(n) + s + 0.5f), yLast});
  return points;
}

void SplinePresenter::PresentData(float min, float max, const GraphDataModel& model) {
  auto points = ControlPoints(min, max, model);
  const int n = static_cast<int>(model.DataPoints.size());
  // Shift from data index to control-point index: a steering point comes first, followed by the
  // edge point if there is a previous value, so highlight 0 becomes 1 or 2.
  const int extrasBefore = model.PreviousValue ? 2 : 1;
  std::vector<int> kept;
  for (int h : model.HighlightPoints)
    if (h >= 0 && h < n) kept.push_back(h + extrasBefore);
  auto* view = TypedView();
  while (graphDotPresenters.size() < kept.size()) {
    auto dot = dotsPool->Borrow();
    if (view) dot->SetColor(view->Color());
    dot->Show();
    graphDotPresenters.push_back(dot);
  }
  while (graphDotPresenters.size() > kept.size()) {
    auto dot = graphDotPresenters.back();
    // The handler captures this presenter, so it is removed before the dot goes back to the pool
    // and can be borrowed again.
    dot->SetOnClicked(nullptr);
    dot->Hide();
    dotsPool->Return(dot);
    graphDotPresenters.pop_back();
  }
  std::vector<IGraphDotView*> dotViews;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    Vector2 c = points[static_cast<std::size_t>(kept[i])];
    float value = min + c.y * (max - min);
    graphDotPresenters[i]->SetOnClicked([this, c, value] { valueClicked.Raise(c, value); });
    if (auto* dotView = graphDotPresenters[i]->TypedView()) dotViews.push_back(dotView);
  }
  if (!view) return;
  view->SetHighlightPoints(dotViews);
  view->SetNormalizedControlPoints(points, kept);
}

void SplinePresenter::SetColor(Engine::Color color) {
  if (auto* view = TypedView()) view->SetColor(color);
  for (auto& dot : graphDotPresenters) dot->SetColor(color);
}

Engine::Color SplineView::Color() const { return line ? line->color() : Engine::Color::white(); }

void SplineView::SetColor(Engine::Color color) {
  if (line) line->SetColor(color);
}

void SplineView::SetHighlightPoints(const std::vector<IGraphDotView*>& dots) {
  // Old dots are hidden before the new ones are shown, so a dot that is in both lists ends up
  // visible.
  for (auto& held : highlightDots)
    if (auto* dot = held.Get()) dot->Hide();
  highlightDots.clear();
  for (auto* dot : dots) {
    dot->SetParent(transform());
    dot->Show();
    highlightDots.emplace_back(dot);
  }
}

void SplineView::SetThickness(float thickness) {
  if (line) line->SetThickness(thickness);
}

void SplineView::SetSubdivisions(int subdivisions) {
  if (line) line->SetSubdivision(subdivisions);
}

void SplineView::SetNormalizedControlPoints(const std::vector<Vector2>& points,
                                            const std::vector<int>& highlightedIndices) {
  highlightedControlPointIndices = highlightedIndices;
  desiredControlPoints = points;
  if (line) line->SetPoints(points);
}

void SplineView::Update() {
  bool changed = false;
  float step = interpolationSpeed * Engine::Time::deltaTime();
  for (std::size_t i = 0; i < desiredControlPoints.size(); ++i) {
    if (i >= currentControlPoints.size()) {
      // A point with no current position starts at its target, so the first data set appears
      // without a glide.
      currentControlPoints.push_back(desiredControlPoints[i]);
      changed = true;
    } else if (Vector2::Distance(currentControlPoints[i], desiredControlPoints[i]) >
               std::numeric_limits<float>::denorm_min()) {
      currentControlPoints[i] = Vector2::MoveTowards(currentControlPoints[i], desiredControlPoints[i], step);
      changed = true;
    }
  }
  if (currentControlPoints.size() > desiredControlPoints.size()) {
    currentControlPoints.resize(desiredControlPoints.size());
    changed = true;
  }
  if (!changed) return;
  if (line) line->SetPoints(currentControlPoints);
  const Engine::Color colour = Color();
  for (std::size_t j = 0; j < highlightDots.size(); ++j) {
    auto* dot = highlightDots[j].Get();
    if (!dot) continue;
    if (j < highlightedControlPointIndices.size() &&
        static_cast<std::size_t>(highlightedControlPointIndices[j]) < currentControlPoints.size()) {
      dot->Show();
      dot->SetNormalizedPosition(
          currentControlPoints[static_cast<std::size_t>(highlightedControlPointIndices[j])]);
      dot->SetColor(colour);
    } else {
      dot->Hide();
    }
  }
}

}  // namespace VazDashboard
