/*
 * Gives chart tests a fixture that builds graphs out of presenters and code-made views. SetUp
 * makes one parent rectangle and four pools whose factories put new views under it. The series
 * makers pass the bar or dot pool to their presenters, and MakeGraph joins such series with the
 * label and guide line pools into a graph that is already shown. SetUp has to run before any of
 * the makers, since they read the shared parent and pools.
 */
#pragma once
// Graphs as the composition root builds them, for the chart tests: pools of labels, guide lines,
// bars and dots over the code-built views, and a graph of bar or line series with its markers.
#include <memory>
#include <vector>

#include "dashboard/widgets/ChartTemplates.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/WidgetTest.h"

namespace VazDashboard {

// The picture test fills this by position, so reordering the fields changes its graphs without a
// compile error.
struct ChartSettings {
  // The multiplier equals kGraphHeadRoom, which MakeBar uses to end a bar's track at the top guide
  // line; change them together.
  float graphMinDataMax = 10, graphMaxMultiplier = 1.2f;
  int graphRoundTo = 10;
  bool valueLabels = true, guideLines = true, verticalGuideLine = true, point = true;
  float limit = -1;  // none below 0
};

class ChartTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    shelf = Rect("Pooled", canvas->transform(), {0, 0}, {700, 400});
    // The factories read shelf through this when a label is made, so the pools must not make views
    // after the fixture is gone.
    labelPool = std::make_shared<DefaultPool<LabelPresenter>>([this] {
      return std::make_shared<LabelPresenter>(ChartTemplates::MakeLabel(shelf, {80, 40}, 20));
    });
    guideLinePool = std::make_shared<DefaultPool<GuideLinePresenter>>(
        [this] { return std::make_shared<GuideLinePresenter>(ChartTemplates::MakeGuideLine(shelf, true)); });
    barPool = std::make_shared<DefaultPool<GraphBarPresenter>>(
        [this] { return std::make_shared<GraphBarPresenter>(ChartTemplates::MakeBar(shelf, 28)); });
    dotPool = std::make_shared<DefaultPool<GraphDotPresenter>>(
        [this] { return std::make_shared<GraphDotPresenter>(ChartTemplates::MakeDot(shelf)); });
  }

  // Graphs made in one test share the pools, and graphView points to the last one made.
  std::shared_ptr<GraphPresenter> MakeGraph(std::vector<std::shared_ptr<IGraphDataPresenter>> series,
                                            const ChartSettings& settings = {}, Engine::Vector2 position = {0, 0},
                                            Engine::Vector2 size = {700, 400}) {
    graphView = ChartTemplates::MakeGraph(canvas->transform(), position, size);
    std::shared_ptr<GraphLimitPresenter> limit;
    // A limit of 0 still builds a marker, and only negative values leave it out.
    if (settings.limit >= 0)
      limit = std::make_shared<GraphLimitPresenter>(ChartTemplates::MakeLimit(shelf), settings.limit,
                                                    [this] { ++limitTaps; });
    // One label pool serves two arguments, while a switched-off part is passed as a null pointer.
    auto graph = std::make_shared<GraphPresenter>(
        graphView, std::move(series), settings.guideLines ? guideLinePool : nullptr, labelPool,
        settings.valueLabels ? labelPool : nullptr,
        settings.verticalGuideLine
            ? std::make_shared<GuideLinePresenter>(ChartTemplates::MakeGuideLine(shelf, false))
            : nullptr,
        limit, settings.graphMinDataMax, settings.graphMaxMultiplier,
        settings.point ? std::make_shared<GraphPointPresenter>(ChartTemplates::MakePoint(shelf)) : nullptr,
        settings.graphRoundTo);
    graph->Show();
    return graph;
  }
  std::shared_ptr<GraphBarDataPresenter> MakeBars(Engine::Color color) {
    return std::make_shared<GraphBarDataPresenter>(ChartTemplates::MakeBarSeries(shelf, color), barPool);
  }
  std::shared_ptr<SplinePresenter> MakeLine(Engine::Color color) {
    return std::make_shared<SplinePresenter>(ChartTemplates::MakeSpline(shelf, color), dotPool);
  }
  // Columns and start index go into the model unchanged; highlighted points are left for the test
  // to set.
  static GraphDataModel Model(std::vector<float> points, int columns = 0, int start = 0) {
    GraphDataModel model;
    model.DataPoints = std::move(points);
    model.ColumnCount = columns;
    model.StartAtColumnIndex = start;
    return model;
  }

  Engine::RectTransform* shelf = nullptr;
  GraphView* graphView = nullptr;
  int limitTaps = 0;
  std::shared_ptr<DefaultPool<LabelPresenter>> labelPool;
  std::shared_ptr<DefaultPool<GuideLinePresenter>> guideLinePool;
  std::shared_ptr<DefaultPool<GraphBarPresenter>> barPool;
  std::shared_ptr<DefaultPool<GraphDotPresenter>> dotPool;
};

}  // namespace VazDashboard
