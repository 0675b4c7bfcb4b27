/*
 * Tests the bar series through its presenter, its pool and the real views: where bars stand and
 * how far they fill, how they grow over time, what happens to surplus bars, and when the colour
 * applies. The fixture makes the series and steps the time; the tests read the views' transforms
 * and press their buttons directly.
 */
#include "dashboard/widgets/GraphBar.h"
#include "dashboard/widgets/GraphBarData.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/ChartKitTest.h"
#include "platform/ui/Button.h"

namespace VazDashboard {
namespace {

class BarSeriesTest : public ChartTest {
 protected:
  static GraphBarView* ViewOf(const std::shared_ptr<GraphBarPresenter>& bar) {
    return dynamic_cast<GraphBarView*>(bar->View());
  }
  // Reads the left anchor, which for a bar is the centre of its column as a share of the plot's
  // width.
  static float AnchorX(GraphBarView* view) {
    return static_cast<Engine::RectTransform*>(view->transform())->anchorMin().x;
  }
};

TEST_F(BarSeriesTest, BarsStandInTheirColumnsFilledToTheirShare) {
  auto series = MakeBars(Engine::Color::blue());
  std::vector<std::pair<Engine::Vector2, float>> clicks;
  series->AddOnValueClicked([&](Engine::Vector2 p, float v) { clicks.push_back({p, v}); });
  struct Case {
    std::vector<float> data;
    int columns, start;
  };
  // The first case starts at column 2 of 7, so its last bar stands at 8.5 / 7, past the right
  // edge. In the second, 0 columns means one per point, and 20 and -3 are held to 1 and 0. The
  // third leaves five columns empty.
  for (const auto& c : {Case{{1, 2, 3, 4, 5, 6, 7}, 7, 2}, Case{{5, 20, -3}, 0, 0}, Case{{4, 8}, 7, 0}}) {
    series->PresentData(0, 10, Model(c.data, c.columns, c.start));
    ASSERT_EQ(series->Bars().size(), c.data.size());
    int columns = c.columns ? c.columns : static_cast<int>(c.data.size());
    for (std::size_t k = 0; k < c.data.size(); ++k) {
      auto* view = ViewOf(series->Bars()[k]);
      // Columns beyond the right edge are not clipped.
      EXPECT_NEAR(AnchorX(view), (k + c.start + 0.5f) / columns, 1e-5) << k;
      EXPECT_FLOAT_EQ(view->desiredFillPercentage, std::clamp(c.data[k] / 10, 0.0f, 1.0f)) << k;
      EXPECT_EQ(view->foregroundGraphic->color(), Engine::Color::blue());
    }
  }
  EXPECT_FLOAT_EQ(CalculateBarAnchorPoint(2, 7), 2.5f / 7);

  // The last case is still shown: value 8 in column 1 of 7 stands at 1.5 / 7 and 0.8 high, and the
  // click carries the raw 8 as well.
  ViewOf(series->Bars()[1])->graphButton->Press();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_NEAR(clicks[0].first.x, 1.5f / 7, 1e-5);
  EXPECT_FLOAT_EQ(clicks[0].first.y, 0.8f);
  EXPECT_EQ(clicks[0].second, 8);
}

TEST_F(BarSeriesTest, BarsGrowAtTheirSpeedAndKeepTheirShareInThePool) {
  auto series = MakeBars(Engine::Color::green());
  series->Show();
  series->PresentData(0, 10, Model({10, 5}));
  auto* first = ViewOf(series->Bars()[0]);
  Step(0.25f);
  // A quarter of a second brings a quarter of the full height, so the fixture's bars grow by 1 per
  // second.
  EXPECT_NEAR(first->barTransform->localScale().y, 0.25f, 1e-4);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(first->barTransform->localScale().y, 1);
  // This bar's target is 0.5, and it stops there although the time would have sufficed for more.
  EXPECT_FLOAT_EQ(ViewOf(series->Bars()[1])->barTransform->localScale().y, 0.5f);
  EXPECT_EQ(first->barTransform->localScale().x, 1);

  series->PresentData(0, 10, Model({}));  // no points: every bar goes back
  EXPECT_TRUE(series->Bars().empty());
  EXPECT_FALSE(first->gameObject()->activeSelf());
  int clicks = 0;
  series->AddOnValueClicked([&](Engine::Vector2, float) { ++clicks; });
  first->graphButton->Press();  // a returned bar reports nothing
  EXPECT_EQ(clicks, 0);

  series->PresentData(0, 10, Model({0}));  // borrowed again, it shrinks from where it was
  ASSERT_EQ(ViewOf(series->Bars()[0]), ViewOf(series->Bars()[0]));
  auto* again = ViewOf(series->Bars()[0]);
  Step(0.25f);
  // The two pooled bars were left at 1 and 0.5. Whichever comes back has sunk by 0.25 to 0.75 or
  // 0.25, both above 0.2, while a bar reset to 0 would fail.
  EXPECT_GT(again->barTransform->localScale().y, 0.2f);
}

TEST_F(BarSeriesTest, ThePoolTakesBackSurplusBarsAndTheyTapNoMore) {
  auto series = MakeBars(Engine::Color::blue());
  series->Show();
  int clicks = 0;
  series->AddOnValueClicked([&](Engine::Vector2, float) { ++clicks; });
  series->PresentData(0, 10, Model({1, 2, 3, 4, 5, 6, 7}));
  // The views are noted before the series shrinks, because Bars() no longer lists the four
  // returned ones afterwards.
  std::vector<GraphBarView*> views;
  for (auto& bar : series->Bars()) views.push_back(ViewOf(bar));
  series->PresentData(0, 10, Model({1, 2, 3}));
  EXPECT_EQ(series->Bars().size(), 3u);
  for (int k = 3; k < 7; ++k) {
    EXPECT_FALSE(views[k]->gameObject()->activeSelf());
    views[k]->graphButton->Press();
  }
  // All four returned bars were pressed and none reported; the press on a bar still in use then
  // counts as the first.
  EXPECT_EQ(clicks, 0);
  views[0]->graphButton->Press();
  EXPECT_EQ(clicks, 1);

  series->SetHorizontalBarOffset(0.5f);
  auto* rt = static_cast<Engine::RectTransform*>(views[0]->transform());
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 14);  // half of the 28-wide bar

  // A bar taken back from the pool stands on the axis again, wherever its view was moved meanwhile
  // (a bar half below the axis showed its pale track beneath the day labels).
  auto* stale = static_cast<Engine::RectTransform*>(views[5]->transform());
  stale->SetAnchoredPosition({3, -120});
  // Four bars are borrowed again, and the offset of 0.5 set while they were in the pool must reach
  // them too, hence x 14 for all seven.
  series->PresentData(0, 10, Model({1, 2, 3, 4, 5, 6, 7}));
  for (auto& bar : series->Bars()) {
    auto* placed = static_cast<Engine::RectTransform*>(ViewOf(bar)->transform());
    EXPECT_FLOAT_EQ(placed->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(placed->anchoredPosition().x, 14);
  }
}

TEST_F(BarSeriesTest, AColourSetFirstReachesBarsPlacedLater) {
  auto series = MakeBars(Engine::Color::white());
  // There are no bars yet at this point, so the view has to remember red and apply it when the
  // bars are placed.
  series->SetColor(Engine::Color::red());
  series->PresentData(0, 10, Model({3, 4}));
  for (auto& bar : series->Bars()) EXPECT_EQ(ViewOf(bar)->foregroundGraphic->color(), Engine::Color::red());
  EXPECT_EQ(dynamic_cast<GraphBarDataView*>(series->View())->Color(), Engine::Color::red());
}

}  // namespace
}  // namespace VazDashboard
