/*
 * Splits a line series into a presenter, which maps data to control points and owns the borrowed
 * dots, and a view, which animates the curve and positions those dots. Data flows from PresentData
 * through ISplineView to Update, while taps travel back from a dot's handler to the presenter's
 * valueClicked event.
 */
#pragma once
// A graph's line series: a smooth curve through the model's values, with dots on the highlighted
// points and each point reporting a tap.
#include <memory>
#include <vector>

#include "dashboard/widgets/HeldView.h"
#include "dashboard/widgets/IGraphData.h"
#include "dashboard/widgets/LineSegment.h"
#include "dashboard/widgets/ValueClickedEvent.h"

namespace VazDashboard {

class ISplineView : public virtual IGraphDataView {
 public:
  virtual void SetThickness(float thickness) = 0;
  virtual void SetSubdivisions(int subdivisions) = 0;
  // The indices refer to entries of points, steering and edge points included, not to the model's
  // data points.
  virtual void SetNormalizedControlPoints(const std::vector<Engine::Vector2>& points,
                                          const std::vector<int>& highlightedIndices) = 0;
};

class SplinePresenter : public BasePresenter<ISplineView>, public IGraphDataPresenter {
 public:
  SplinePresenter(ISplineView* view, std::shared_ptr<IPool<GraphDotPresenter>> dotsPool)
      : BasePresenter(view), dotsPool(std::move(dotsPool)) {}
  int AddOnValueClicked(ValueClicked handler) override { return valueClicked.Add(std::move(handler)); }
  void RemoveOnValueClicked(int id) override { valueClicked.Remove(id); }
  void PresentData(float min, float max, const GraphDataModel& model) override;
  void SetColor(Engine::Color color) override;
  const std::vector<std::shared_ptr<GraphDotPresenter>>& Dots() const { return graphDotPresenters; }
  // The control points of a model: the data points with the steering points at both ends.
  static std::vector<Engine::Vector2> ControlPoints(float min, float max, const GraphDataModel& model);

 private:
  std::shared_ptr<IPool<GraphDotPresenter>> dotsPool;
  // One dot for each highlight that names an existing data point, in the model's order;
  // PresentData borrows or returns dots at the end of the list.
  std::vector<std::shared_ptr<GraphDotPresenter>> graphDotPresenters;
  ValueClickedEvent valueClicked;
};

class SplineView : public BaseView, public ISplineView {
  DASHBOARD_PRESENTER_TYPE(SplinePresenter)
 public:
  Engine::Ref<LineSegment> line;
  // In shares of the plot per second: at 1, a point crosses the full height in one second.
  float interpolationSpeed = 1;
  // Where the points are now and where they are heading; Update brings the first list to the
  // second, in length as well as position.
  std::vector<Engine::Vector2> currentControlPoints, desiredControlPoints;

  Engine::Color Color() const override;
  void SetColor(Engine::Color color) override;
  void SetHighlightPoints(const std::vector<IGraphDotView*>& dots) override;
  void SetThickness(float thickness) override;
  void SetSubdivisions(int subdivisions) override;
  void SetNormalizedControlPoints(const std::vector<Engine::Vector2>& points,
                                  const std::vector<int>& highlightedIndices) override;

 protected:
  void Update() override;

 private:
  // Entry j is the control point that highlightDots[j] sits on.
  std::vector<int> highlightedControlPointIndices;
  std::vector<HeldView<IGraphDotView>> highlightDots;
};

}  // namespace VazDashboard
