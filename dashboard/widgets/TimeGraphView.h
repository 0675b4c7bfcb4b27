/*
 * Puts a graph's view into the content transform of a study-time or keywords view. Both classes
 * hand DisplayGraphIn the holder, the container and the new graph, and differ only in their
 * interface and presenter type.
 */
#pragma once
// The graph views of the weekly metrics page's study-time and keywords graphs.
#include "dashboard/core/BaseView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/WeeklyGraph.h"

namespace VazDashboard {

class TimeGraphView : public BaseView, public ITimeGraphView {
  DASHBOARD_PRESENTER_TYPE(TimeGraphPresenter)
 public:
  Engine::Ref<Engine::Transform> graphContent;
  void DisplayGraph(IView* graph) override { DisplayGraphIn(displayedGraph, graphContent, graph); }

 private:
  // Kept between calls, so DisplayGraphIn receives the same holder each time.
  HeldView<IView> displayedGraph;
};

class KeywordGraphView : public BaseView, public IKeywordGraphView {
  DASHBOARD_PRESENTER_TYPE(KeywordGraphPresenter)
 public:
  Engine::Ref<Engine::Transform> graphContent;
  void DisplayGraph(IView* graph) override { DisplayGraphIn(displayedGraph, graphContent, graph); }

 private:
  HeldView<IView> displayedGraph;
};

}  // namespace VazDashboard
