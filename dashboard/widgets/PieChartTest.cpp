/*
 * Checks the pie's arithmetic through the images and transforms it changes, reading rotations back
 * as shares of a turn. Each chart is built by MakeChart with three-part segments and a no-data
 * object, so the tests can look at visibility, fill and rotation together. The last test covers
 * the label with a coloured background.
 */
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/PieChart.h"
#include "dashboard/widgets/PieChartSegment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dashboard/widgets/WidgetTest.h"
#include "platform/runtime/Errors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

class PieChartTest : public WidgetTest {
 protected:
  // Builds a chart whose references are all set. Its segments start with value 0, and nothing is
  // laid out until a test passes in values.
  PieChart* MakeChart(int segmentCount, float spacing) {
    auto* chart =
        Rect("Pie", canvas->transform(), {0, 0}, {200, 200})->gameObject()->AddComponent<PieChart>();
    chart->normalizedSpacing = spacing;
    for (int i = 0; i < segmentCount; ++i) {
      PieChartSegment segment;
      segment.fillImage = MakeImage("Fill", {0, 0}, {200, 200}, chart->transform());
      segment.fillImage->type = Engine::Image::Type::Filled;
      segment.rightSemicircle = Rect("Right", chart->transform(), {0, 0}, {100, 200});
      segment.leftSemicircle = Rect("Left", chart->transform(), {0, 0}, {100, 200});
      chart->segments.push_back(segment);
    }
    chart->noDataObject = Rect("NoData", chart->transform(), {0, 0}, {200, 40})->gameObject();
    return chart;
  }
  // The clockwise share a transform is turned by.
  static float Turn(const Engine::Transform* t) {
    // Undoes Rotate: a quarter turn clockwise reads back as z = 270, and (360 - 270) / 360 = 0.25.
    // The fmod turns z = 0 into 0 instead of a full turn.
    float z = t->localEulerAngles().z;
    float share = std::fmod(360 - z, 360.0f) / 360;
    // Rounding can leave z slightly above 0, which would read as almost a full turn; such results
    // count as no turn.
    return share > 0.9999f ? 0 : share;
  }
};

TEST_F(PieChartTest, ValuesBecomeSharesWithAGapAfterEachVisibleSegment) {
  struct Case {
    std::vector<float> values;
    std::vector<bool> shown;
    std::vector<float> shares, starts;  // of the shown segments, in order
    bool noData;
  };
  // In the second case a lone visible value has no gaps and fills the circle. In the last, two
  // visible segments give gaps of 3 * 0.1 = 0.3, so each share is 2 / 3.3 = 0.6061 and the second
  // starts at 0.6061 + 0.15 / 3.3 = 0.6515.
  const std::vector<Case> cases{
      {{1, 1, 2}, {true, true, true}, {0.2083f, 0.2083f, 0.4167f}, {0, 0.2639f, 0.5278f}, false},
      {{0, 3, 0}, {false, true, false}, {1}, {0}, false},
      {{0, 0, 0}, {false, false, false}, {}, {}, true},
      // A negative value is hidden but still lowers the total: 2 + 2 − 1 = 3.
      {{2, 2, -1}, {true, true, false}, {0.6061f, 0.6061f}, {0, 0.6515f}, false},
  };
  for (const auto& c : cases) {
    // A new chart per case keeps fills and rotations of the previous case out of the checks.
    auto* chart = MakeChart(3, 0.1f);
    chart->SetValues(c.values);
    EXPECT_EQ(chart->noDataObject->activeSelf(), c.noData);
    std::size_t k = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const auto& segment = chart->segments[i];
      EXPECT_EQ(segment.value, c.values[i]);
      EXPECT_EQ(segment.fillImage->gameObject()->activeSelf(), c.shown[i]) << i;
      // Hidden segments have no expected share or start, so k advances only for shown ones.
      if (!c.shown[i]) continue;
      EXPECT_NEAR(segment.fillImage->fillAmount(), c.shares[k], 1e-3) << i;
      EXPECT_NEAR(Turn(segment.fillImage->transform()), c.starts[k], 1e-3) << i;
      // A share of 1 is a full turn, which Turn reads as 0; fmod brings the expected value to 0 as
      // well.
      EXPECT_NEAR(Turn(segment.rightSemicircle), std::fmod(c.shares[k], 1.0f), 1e-3) << i;
      ++k;
    }
    chart->gameObject()->SetActive(false);
  }
}

TEST_F(PieChartTest, ANormalizedValueMovesOnlyTheFirstSegment) {
  auto* chart = MakeChart(2, 0);
  // Without spacing the shares are 1/4 and 3/4, so the later 0.75 shows that the second segment
  // kept its layout.
  chart->SetValues({1, 3});
  chart->SetNormalizedValue(0.3f);
  EXPECT_NEAR(chart->segments[0].fillImage->fillAmount(), 0.3f, 1e-6);
  EXPECT_NEAR(Turn(chart->segments[0].fillImage->transform()), 0, 1e-4);
  EXPECT_NEAR(Turn(chart->segments[0].rightSemicircle), 0.3f, 1e-3);
  EXPECT_NEAR(chart->segments[1].fillImage->fillAmount(), 0.75f, 1e-6);  // untouched

  chart->SetNormalizedValue(0);  // hides the first segment, leaves the rest
  EXPECT_FALSE(chart->segments[0].fillImage->gameObject()->activeSelf());
  EXPECT_TRUE(chart->segments[1].fillImage->gameObject()->activeSelf());
  EXPECT_FALSE(chart->noDataObject->activeSelf());
  // Hiding returns before the fill is written, so the 0.3 from the earlier call remains.
  EXPECT_NEAR(chart->segments[0].fillImage->fillAmount(), 0.3f, 1e-6);
}

TEST_F(PieChartTest, TooFewValuesAreRefusedAndExtraValuesIgnored) {
  auto* chart = MakeChart(3, 0);
  chart->SetValues({1, 1, 2});
  // Had any value been stored before the check, the first two segments would now hold 5. The
  // checks below look at the third, which still has 2 of 4.
  EXPECT_THROW(chart->SetValues({5, 5}), Engine::ArgumentException);
  EXPECT_NEAR(chart->segments[2].fillImage->fillAmount(), 0.5f, 1e-6);  // the chart is left as it was
  EXPECT_EQ(chart->segments[2].value, 2);

  // The fourth value stays out of the total as well: it is still 4, not 104, so the first share is
  // 1/4.
  chart->SetValues({1, 1, 2, 100});
  EXPECT_NEAR(chart->segments[0].fillImage->fillAmount(), 0.25f, 1e-6);
  EXPECT_NEAR(chart->segments[2].fillImage->fillAmount(), 0.5f, 1e-6);
}

TEST_F(PieChartTest, ABackgroundColourLabelSetsItsTextAndColour) {
  auto* tag =
      Rect("Tag", canvas->transform(), {0, 0}, {100, 40})->gameObject()->AddComponent<DynamicBgColorLabel>();
  tag->bgImage = MakeImage("Bg", {0, 0}, {100, 40}, tag->transform());
  tag->label = MakeLabel("Text", tag->transform());
  tag->SetText("Phonics");
  tag->SetBgColor(Engine::Color(1, 0.5f, 0, 1));
  EXPECT_EQ(tag->label->text(), "Phonics");
  EXPECT_EQ(tag->bgImage->color(), Engine::Color(1, 0.5f, 0, 1));
  // Neither reference is set, so the call must return without touching a text.
  DynamicBgColorLabel bare;
  bare.SetText("x");  // nothing to write into
}

}  // namespace
}  // namespace VazDashboard
