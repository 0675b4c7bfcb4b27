/*
 * Checks the whole chart through its presenter: scale, limit line, series, column labels and
 * tapped values. A test builds series, hands them to MakeGraph, presents models or labels, and
 * then compares the anchors and visibility of the resulting views. Heights are expected as value
 * divided by GraphMax, which lies above the top label, so the scale rules of the first test also
 * underlie the positions in the later ones. The last test stands apart and covers the graphic that
 * forwards its colour.
 */
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/GraphicCollection.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/ChartKitTest.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

class GraphTest : public ChartTest {
 protected:
  // Reads the height at which a view is pinned. The cast goes from the interface to the concrete
  // view and is not checked, so it suits only views derived from BaseView.
  static float AnchorY(IView* view) {
    return static_cast<Engine::RectTransform*>(dynamic_cast<BaseView*>(view)->transform())->anchorMin().y;
  }
  static float AnchorX(IView* view) {
    return static_cast<Engine::RectTransform*>(dynamic_cast<BaseView*>(view)->transform())->anchorMin().x;
  }
  // Looks at the object itself, which tells a label put back in the pool from one in use.
  static bool Active(IView* view) { return dynamic_cast<BaseView*>(view)->gameObject()->activeSelf(); }
};

TEST_F(GraphTest, TheScaleRoundsToTheStepAndLeavesHeadRoom) {
  struct Case {
    ChartSettings settings;
    std::vector<float> data;  // empty: no model at all
    std::array<float, 3> labels;
    // The value at the top edge of the plot, above the highest label: a top label of 10 goes with
    // 12, and 60 with 72.
    float graphMax;
  };
  ChartSettings weekly;
  // A second set of settings with no rounding step, no value labels and less head room: 3.7 stays
  // the top label and the plot ends at 3.7 * 1.1 = 4.07.
  ChartSettings handwriting{1, 1.1f, 0, false, false, false, false, -1};
  // The middle label is half the top one in each row. Data of 0.4 still gets a scale up to 1, and
  // a graph without a model gets the same scale as one whose largest value is 10.
  const std::vector<Case> cases{
      {weekly, {}, {0, 5, 10}, 12},
      {weekly, {3, 10}, {0, 5, 10}, 12},
      {weekly, {12}, {0, 10, 20}, 24},
      {weekly, {33, 1}, {0, 20, 40}, 48},
      {weekly, {47}, {0, 30, 60}, 72},
      {weekly, {101}, {0, 60, 120}, 144},
      {handwriting, {3.7f}, {0, 1.85f, 3.7f}, 4.07f},
      {handwriting, {0.4f}, {0, 0.5f, 1}, 1.1f},
  };
  for (const auto& c : cases) {
    auto graph = MakeGraph({MakeBars(Engine::Color::blue())}, c.settings);
    if (c.data.empty())
      graph->PresentGraphData({});
    else
      graph->PresentGraphData({Model(c.data)});
    auto labels = graph->CalculateRoundedGraphValues();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(labels[i], c.labels[i], 1e-4) << c.graphMax << " label " << i;
    EXPECT_NEAR(graph->GraphMax(), c.graphMax, 1e-4);
    // With value labels off there are neither labels nor guide lines, so the position checks below
    // do not apply.
    if (!c.settings.valueLabels) {
      EXPECT_TRUE(graph->VerticalLabels().empty());
      EXPECT_TRUE(graph->HorizontalGuideLines().empty());
      continue;
    }
    ASSERT_EQ(graph->VerticalLabels().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(graph->VerticalLabels()[i]->Text(), Engine::Format("{0}", c.labels[i]));
      // Divided by the plot's maximum and not by the top label: label 10 in a plot to 12 sits at
      // about 0.833.
      EXPECT_NEAR(AnchorY(graph->VerticalLabels()[i]->View()), c.labels[i] / c.graphMax, 1e-4);
    }
    // Five lines for three labels: they split the span from 0 to the top label into quarters. With
    // a top label of 60 they stand for 0, 15, 30, 45 and 60, each divided by 72.
    ASSERT_EQ(graph->HorizontalGuideLines().size(), 5u);
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(AnchorY(graph->HorizontalGuideLines()[i]->View()), c.labels[2] * i / 4 / c.graphMax, 1e-4);
    graph->Destroy();
  }
  // 12 goes up to the next multiple of 10, while 14 in the plain rounding below goes to 10. A step
  // of 0 means no rounding and returns the value as it is.
  EXPECT_EQ(GraphPresenter::RoundUpDataValue(12, 10), 20);
  EXPECT_EQ(GraphPresenter::RoundUpDataValue(3.5f, 0), 3.5f);
  EXPECT_EQ(GraphPresenter::RoundDataValue(14, 10), 10);
  EXPECT_EQ(GraphPresenter::RoundDataValue(3.5f, 0), 3.5f);
}

TEST_F(GraphTest, TheLimitShowsOnlyWhenItFitsOnTheScale) {
  ChartSettings settings;
  settings.limit = 40;
  auto graph = MakeGraph({MakeBars(Engine::Color::blue())}, settings);
  struct Case {
    float largest;
    bool shown;
    float y;
  };
  // The plot maxima are 72, 24 and 48. A limit of 40 fits the first and last, but lies above 24,
  // where the line is hidden and its height held at 1. One graph takes all three in turn, so the
  // line must also come back after being hidden.
  for (auto [largest, shown, y] :
       {Case{47, true, 40.0f / 72}, Case{12, false, 1}, Case{33, true, 40.0f / 48}}) {
    graph->PresentGraphData({Model({largest})});
    EXPECT_EQ(graph->Limit()->IsVisible(), shown) << largest;
    EXPECT_NEAR(AnchorY(graph->Limit()->View()), y, 1e-4) << largest;
  }
  // Works because the last case left the limit shown; a hidden limit does not listen for taps.
  dynamic_cast<GraphLimitView*>(graph->Limit()->View())->limitButton->Press();
  EXPECT_EQ(limitTaps, 1);
}

TEST_F(GraphTest, SeriesBeyondTheModelsAreHiddenUntilTheyHaveData) {
  auto first = MakeBars(Engine::Color::blue());
  auto second = MakeBars(Engine::Color::red());
  auto graph = MakeGraph({first, second});
  // The first series is drawn on top: the last child of the series container.
  auto* content = graphView->content.Get();
  EXPECT_EQ(content->GetChild(content->childCount() - 1),
            dynamic_cast<BaseView*>(first->View())->transform());
  // Models are matched to series by position, so a single model leaves the second series without
  // data.
  graph->PresentGraphData({Model({1, 2, 3})});
  EXPECT_TRUE(first->IsVisible());
  EXPECT_FALSE(second->IsVisible());
  EXPECT_EQ(first->Bars().size(), 3u);
  graph->PresentGraphData({Model({1, 2, 3}), Model({4}), Model({5})});  // the extra model is ignored
  EXPECT_TRUE(second->IsVisible());
  EXPECT_EQ(second->Bars().size(), 1u);
}

TEST_F(GraphTest, ColumnLabelsComeFromThePoolAndMarkTheSelectedColumn) {
  auto graph = MakeGraph({MakeBars(Engine::Color::blue())});
  EXPECT_FALSE(graph->VerticalGuideLine()->IsVisible());  // hidden until a column is selected
  const std::vector<std::string> week{"M", "T", "W", "T", "F", "S", "S"};
  graph->PresentLabels(week, 3);
  ASSERT_EQ(graph->HorizontalLabels().size(), 7u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(graph->HorizontalLabels()[i]->Text(), week[i]);
    EXPECT_EQ(graph->HorizontalLabels()[i]->Selected(), i == 3);
  }
  EXPECT_TRUE(graph->VerticalGuideLine()->IsVisible());
  // The line goes through the middle of the column: (3 + 0.5) / 7 = 0.5.
  EXPECT_FLOAT_EQ(AnchorX(graph->VerticalGuideLine()->View()), 0.5f);
  EXPECT_EQ(dynamic_cast<BaseView*>(graph->VerticalGuideLine()->View())->transform()->parent(),
            graphView->guideLineVerticalContent.Get());

  // Taken before the list shrinks, to follow this one label out of the list and back. The raw
  // pointer stays usable because the pool keeps the label alive.
  auto* fourth = graph->HorizontalLabels()[3].get();
  graph->PresentLabels({"a", "b", "c"});  // four go back to the pool; no selection hides the line
  EXPECT_EQ(graph->HorizontalLabels().size(), 3u);
  EXPECT_FALSE(graph->VerticalGuideLine()->IsVisible());
  EXPECT_FALSE(Active(fourth->View()));
  graph->PresentLabels(week);  // and come back
  EXPECT_EQ(graph->HorizontalLabels().size(), 7u);
  // The same label is active again, so it was reused and not replaced by a new one.
  EXPECT_TRUE(Active(fourth->View()));
  // The fourth label was selected earlier; a reused label must not bring its old mark along.
  for (auto& label : graph->HorizontalLabels()) EXPECT_FALSE(label->Selected());
}

TEST_F(GraphTest, ATappedValueShowsThePointUntilTheBackgroundIsTapped) {
  auto bars = MakeBars(Engine::Color::blue());
  auto graph = MakeGraph({bars});
  int backgroundTaps = 0;
  graph->AddBackgroundOnClick([&] { ++backgroundTaps; });
  // Two values in a plot of seven columns, so the bars take up only the first two columns.
  graph->PresentGraphData({Model({6, 9}, 7)});
  EXPECT_FALSE(graph->Point()->IsVisible());
  dynamic_cast<GraphBarView*>(bars->Bars()[1]->View())->graphButton->Press();
  ASSERT_TRUE(graph->Point()->IsVisible());
  auto* point = dynamic_cast<GraphPointView*>(graph->Point()->View());
  EXPECT_EQ(point->label->label->text(), "9");
  // The second bar has index 1, so its centre is (1 + 0.5) / 7, about 0.214. The largest value, 9,
  // gives a plot up to 12 and thus a height of 0.75.
  EXPECT_NEAR(AnchorX(point), 1.5f / 7, 1e-5);
  EXPECT_NEAR(AnchorY(point), 9.0f / 12, 1e-5);

  graphView->backgroundButton->Press();
  // One tap does both: it runs the listener and hides the marker.
  EXPECT_EQ(backgroundTaps, 1);
  EXPECT_FALSE(graph->Point()->IsVisible());
  graph->Hide();  // hidden: taps no longer reach it
  graphView->backgroundButton->Press();
  EXPECT_EQ(backgroundTaps, 1);

  ChartSettings bare;
  // Background taps must reach their listeners even when the graph has no point marker.
  bare.point = false;
  auto plain = MakeGraph({MakeBars(Engine::Color::blue())}, bare);
  int plainTaps = 0;
  plain->AddBackgroundOnClick([&] { ++plainTaps; });
  graphView->backgroundButton->Press();
  EXPECT_EQ(plainTaps, 1);
}

TEST_F(GraphTest, AGraphicCollectionPassesItsColourOn) {
  auto* collection = Rect("Collection", canvas->transform(), {0, 0}, {10, 10})
                         ->gameObject()
                         ->AddComponent<GraphicCollection>();
  auto* a = MakeImage("A", {0, 0}, {10, 10});
  auto* b = MakeImage("B", {0, 0}, {10, 10});
  collection->graphics = {a, b};
  collection->SetColor(Engine::Color::green());
  EXPECT_EQ(collection->color(), Engine::Color::green());
  EXPECT_EQ(a->color(), Engine::Color::green());
  EXPECT_EQ(b->color(), Engine::Color::green());
  collection->CrossFadeColor(Engine::Color::red(), 0, true, true);
  // The faded colour is read only after a step, even with a duration of 0.
  Step();
  EXPECT_EQ(a->rendererColor(), Engine::Color::red());
  EXPECT_EQ(collection->rendererColor(), Engine::Color::red());
  collection->CrossFadeAlpha(0.5f, 0, true);
  Step();
  EXPECT_FLOAT_EQ(b->rendererColor().a, 0.5f);
  EXPECT_FLOAT_EQ(collection->rendererColor().a, 0.5f);
}

}  // namespace
}  // namespace VazDashboard
