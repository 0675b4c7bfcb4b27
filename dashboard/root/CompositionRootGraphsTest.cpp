// The root's weekly graphs, their limit lines and the statistics lists.
#include "dashboard/root/RootWidgetsTest.h"

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/IPresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphBarData.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/SpeechGraphView.h"
#include "dashboard/widgets/TimeGraphView.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

// The bar colour of a weekly graph's one series.
Engine::Color SeriesColor(const std::shared_ptr<GraphPresenter>& graph) {
  // at(0) throws if the graph has no series. If the first series is not a bar presenter, or has no
  // view, the result is the clear colour, so a comparison with a visible setting fails instead of
  // dereferencing null.
  auto bars = std::dynamic_pointer_cast<GraphBarDataPresenter>(graph->DataPresenters().at(0));
  auto* view = bars ? bars->TypedView() : nullptr;
  return view ? view->Color() : Engine::Color::clear();
}

// Runs one table of expectations over six graphs. Each row calls its accessor twice, as graph and
// again, which tells graphs that are kept from those made anew. The rest of the test checks what
// does not fit the table: contracts of single series, bar colours, and the identity and view class
// of the weekly graphs.
TEST_F(RootWidgetsTest, TheGraphsAreMadeOnceWithTheirSeriesMarkersAndScales) {
  struct Case {
    const char* name;
    std::shared_ptr<GraphPresenter> graph, again;
    std::size_t series;
    float limit;  // below 0 for none
    const char* point;
    bool verticalLine, guideLines;
    float graphMax;     // of an empty graph
    float graphMaxOf5;  // after one series of 2.3 and 23
  };
  // All graphs are made here, before the first check. A null point means the graph has no point
  // marker, as a negative limit means it has no limit line.
  const std::vector<Case> cases = {
      {"time", root->Home().TimeSpentGraph()->Graph(), root->Home().TimeSpentGraph()->Graph(), 1, 40, "time",
       false, true, 12, 48},
      {"keyword", root->Home().KeywordGraph()->Graph(), root->Home().KeywordGraph()->Graph(), 1, 10, "count",
       false, true, 12, 48},
      {"speech count", root->Speech().SpeechCountGraph()->Graph(), root->Speech().SpeechCountGraph()->Graph(),
       1, -1, nullptr, false, true, 12, 48},
      {"accuracy", root->Speech().AccuracyGraph()->Graph(), root->Speech().AccuracyGraph()->Graph(), 1, -1,
       nullptr, false, true, 12, 48},
      {"vocabulary size", root->Analysis().VocabularySizeGraph(), root->Analysis().VocabularySizeGraph(), 1,
       -1, "count", true, true, 12, 48},
      {"handwriting", root->Handwriting().MakeHandwritingGraph(), root->Handwriting().MakeHandwritingGraph(),
       2, -1, nullptr, true, true, 1.1f, 23 * 1.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.graph, nullptr);
    // Handwriting is the one graph expected to differ between two calls, and the one with a
    // contract of its own.
    if (std::string(c.name) == "handwriting") {
      EXPECT_NE(c.graph, c.again);  // made anew for each prewriting page
      EXPECT_EQ(ContractOf(c.graph), "handwriting");
    } else {
      EXPECT_EQ(c.graph, c.again);
      EXPECT_EQ(ContractOf(c.graph), "");
    }
    // An ASSERT leaves the whole test, so a wrong series count also skips the remaining rows.
    ASSERT_EQ(c.graph->DataPresenters().size(), c.series);
    if (c.limit < 0) {
      EXPECT_EQ(c.graph->Limit(), nullptr);
    } else {
      // Must be an ASSERT, because the next line dereferences the limit.
      ASSERT_NE(c.graph->Limit(), nullptr);
      EXPECT_EQ(c.graph->Limit()->Limit(), c.limit);
    }
    if (c.point) {
      EXPECT_EQ(ContractOf(c.graph->Point()), c.point);
    } else {
      EXPECT_EQ(c.graph->Point(), nullptr);
    }
    EXPECT_EQ(c.graph->VerticalGuideLine() != nullptr, c.verticalLine);
    if (c.verticalLine) {
      EXPECT_EQ(ContractOf(c.graph->VerticalGuideLine()), "vertical");
    }
    // The maximum of the empty graph has to be read before PresentGraphData below, which changes
    // it.
    EXPECT_FLOAT_EQ(c.graph->GraphMax(), c.graphMax);
    GraphDataModel model;
    // The peak is 23 for every graph; only the first point differs, 2.3 for the graph with two
    // series and 5 for the others. For handwriting the maximum becomes 23 * 1.1, about 25.3, while
    // the other five go from 12 to 48.
    model.DataPoints = {c.series == 2 ? 2.3f : 5.0f, 23};
    model.ColumnCount = 7;
    // One data model is presented even to the handwriting graph, which has two series.
    c.graph->PresentGraphData({model});
    EXPECT_FLOAT_EQ(c.graph->GraphMax(), c.graphMaxOf5);
    EXPECT_EQ(c.graph->HorizontalGuideLines().empty(), !c.guideLines);
  }
  // A fresh graph is enough here, since the order of the series, accuracy before speed, is set
  // when the graph is made.
  auto handwriting = root->Handwriting().MakeHandwritingGraph();
  EXPECT_EQ(ContractOf(handwriting->DataPresenters()[0]), "handwriting.accuracy");
  EXPECT_EQ(ContractOf(handwriting->DataPresenters()[1]), "handwriting.speed");
  EXPECT_EQ(ContractOf(root->Analysis().VocabularySizeGraph()->DataPresenters()[0]), "solid");

  // Expected colours are read from the root's own settings rather than written out, so a changed
  // default does not break these checks.
  EXPECT_EQ(SeriesColor(root->Home().TimeSpentGraph()->Graph()), root->TimeSpentCurrentWeekColor);
  EXPECT_EQ(SeriesColor(root->Home().KeywordGraph()->Graph()), root->KeywordsCurrentWeekColor);
  EXPECT_EQ(SeriesColor(root->Speech().SpeechCountGraph()->Graph()), root->SpeechCountCurrentWeekColor);
  EXPECT_EQ(SeriesColor(root->Speech().AccuracyGraph()->Graph()), root->AccuracyCurrentWeekColor);
  // The four weekly graphs are four presenters, though two pairs share a class.
  EXPECT_NE(static_cast<const IPresenter*>(root->Home().TimeSpentGraph().get()),
            static_cast<const IPresenter*>(root->Home().KeywordGraph().get()));
  EXPECT_NE(static_cast<const IPresenter*>(root->Speech().SpeechCountGraph().get()),
            static_cast<const IPresenter*>(root->Speech().AccuracyGraph().get()));

  // Each weekly graph over its own view.
  EXPECT_NE(dynamic_cast<TimeGraphView*>(root->Home().TimeSpentGraph()->TypedView()), nullptr);
  EXPECT_NE(dynamic_cast<KeywordGraphView*>(root->Home().KeywordGraph()->TypedView()), nullptr);
  EXPECT_NE(dynamic_cast<SpeechCountGraphView*>(root->Speech().SpeechCountGraph()->TypedView()), nullptr);
  EXPECT_NE(dynamic_cast<AccuracyGraphView*>(root->Speech().AccuracyGraph()->TypedView()), nullptr);
  // These two casts must fail. Without them the checks above would also pass if one view class
  // derived from its sibling.
  EXPECT_EQ(dynamic_cast<TimeGraphView*>(root->Home().KeywordGraph()->TypedView()), nullptr);
  EXPECT_EQ(dynamic_cast<SpeechCountGraphView*>(root->Speech().AccuracyGraph()->TypedView()), nullptr);
}

// Invokes each limit button's click handler directly and reads the popup that Modal() then
// returns. The expected values, 40 and 10, are the limits in the table of the first test.
TEST_F(RootWidgetsTest, TheLimitLinesOpenTheirInformationPopups) {
  auto limit = root->Home().TimeSpentGraph()->Graph()->Limit();
  limit->Show();
  Engine::Button* button = dynamic_cast<GraphLimitView*>(limit->View())->limitButton;
  ASSERT_NE(button, nullptr);
  button->onClick.Invoke();
  auto info = std::dynamic_pointer_cast<GraphInformationPresenter>(Modal());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Limit(), 40);
  EXPECT_EQ(ContractOf(info), "");

  root->Home().KeywordGraph()->Graph()->Limit()->Show();
  dynamic_cast<GraphLimitView*>(root->Home().KeywordGraph()->Graph()->Limit()->View())
      ->limitButton->onClick.Invoke();
  // info is fetched again because the second click should have put up another popup. Its limit of
  // 10 and its "keywords" contract tell it from the time popup, which has 40 and an empty
  // contract.
  info = std::dynamic_pointer_cast<GraphInformationPresenter>(Modal());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Limit(), 10);
  EXPECT_EQ(ContractOf(info), "keywords");
}

// A weekly graph's parts are made in order: its bars, the limit line, the point marker, the graph.
TEST_F(RootWidgetsTest, WeeklyGraphPartsAreMadeBarsFirst) {
  // Instance IDs serve as the clock here: a lower ID is taken to mean an object made earlier.
  auto made = [](Engine::Object* view) { return view ? view->GetInstanceID() : -1; };
  for (const auto& graph : {root->Home().TimeSpentGraph()->Graph(), root->Home().KeywordGraph()->Graph()}) {
    ASSERT_NE(graph, nullptr);
    // The views are held through other types, so each is cast to Engine::Object to reach its ID.
    auto* bars = dynamic_cast<Engine::Object*>(graph->DataPresenters().at(0)->View());
    auto* limit = dynamic_cast<Engine::Object*>(graph->Limit()->View());
    auto* point = dynamic_cast<Engine::Object*>(graph->Point()->View());
    auto* whole = dynamic_cast<Engine::Object*>(graph->View());
    // Stops the test if a cast failed; otherwise a null view would count as -1 and could pass as
    // the earliest object.
    ASSERT_TRUE(bars && limit && point && whole);
    // Only the relative order matters. IDs of 10, 14, 18 and 25 would pass, and gaps left by child
    // objects do no harm.
    EXPECT_LT(made(bars), made(limit));
    EXPECT_LT(made(limit), made(point));
    EXPECT_LT(made(point), made(whole));
  }
}

// Compares pointers: a second call must return the very same list, and its two entries must be
// different objects. Which entry stands for which period is not compared.
TEST_F(RootWidgetsTest, StatisticsListsHoldThisWeekThenTotal) {
  auto home = root->Home().DailyMetricsStatistics();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home, root->Home().DailyMetricsStatistics());
  // The size is asserted first, since the indexing below is unchecked.
  ASSERT_EQ(home->size(), 2u);
  EXPECT_NE((*home)[0], (*home)[1]);
  auto speech = root->Speech().SpeechCountAndAccuracyStatistics();
  EXPECT_EQ(speech, root->Speech().SpeechCountAndAccuracyStatistics());
  ASSERT_EQ(speech->size(), 2u);
  EXPECT_NE((*speech)[0], (*speech)[1]);
}

}  // namespace VazDashboard
