/*
 * Two views of the same shape, each pairing a content transform with a slot for the graph on
 * display; both pass these to DisplayGraphIn, so showing a graph in one leaves the other's slot
 * alone.
 */
#pragma once
// The graph views of the speech progress tab's sentence-count and accuracy graphs.
#include "dashboard/core/BaseView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/WeeklyGraph.h"

namespace VazDashboard {

class SpeechCountGraphView : public BaseView, public ISpeechCountGraphView {
  DASHBOARD_PRESENTER_TYPE(SpeechCountGraphPresenter)
 public:
  Engine::Ref<Engine::Transform> graphContent;
  void DisplayGraph(IView* graph) override { DisplayGraphIn(displayedGraph, graphContent, graph); }

 private:
  // Persists between DisplayGraph calls, so DisplayGraphIn is given the same slot each time.
  HeldView<IView> displayedGraph;
};

class AccuracyGraphView : public BaseView, public IAccuracyGraphView {
  DASHBOARD_PRESENTER_TYPE(AccuracyGraphPresenter)
 public:
  Engine::Ref<Engine::Transform> graphContent;
  void DisplayGraph(IView* graph) override { DisplayGraphIn(displayedGraph, graphContent, graph); }

 private:
  HeldView<IView> displayedGraph;
};

}  // namespace VazDashboard
