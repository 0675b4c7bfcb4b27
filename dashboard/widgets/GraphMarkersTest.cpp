/*
 * Runs each marker's presenter against a real view and reads the outcome from anchors, texts and
 * counters. Most views are created asleep, given their buttons and graphics, and only then woken,
 * so that Awake finds the parts in place. Taps are simulated by pressing the button component,
 * which exercises the whole way from button through view event to the presenter's action.
 */
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"

#include <gtest/gtest.h>

#include "dashboard/core/StringExtensions.h"
#include "dashboard/widgets/WidgetTest.h"
#include "engine/localization/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace VazDashboard {
namespace {

class GraphMarkersTest : public WidgetTest {};

TEST_F(GraphMarkersTest, ADotSitsAtItsShareOfTheParentAndRunsItsClickWhileShown) {
  auto* view = MakeAsleep<GraphDotView>("Dot", {20, 20});
  view->dotGraphic = view->gameObject()->AddComponent<Engine::Image>();
  view->dotButton = view->gameObject()->AddComponent<Engine::Button>();
  Wake(view);
  GraphDotPresenter dot(view);
  int clicks = 0;
  dot.SetOnClicked([&] { ++clicks; });
  dot.SetNormalizedPosition({0.25f, 0.75f});
  // The anchors belong to RectTransform, hence the cast from the general transform.
  auto* rt = static_cast<Engine::RectTransform*>(view->transform());
  EXPECT_EQ(rt->anchorMin(), Engine::Vector2(0.25f, 0.75f));
  // Equal minimum and maximum anchors pin the dot to one point, so it does not stretch with its
  // parent.
  EXPECT_EQ(rt->anchorMax(), Engine::Vector2(0.25f, 0.75f));
  dot.SetColor(Engine::Color::red());
  EXPECT_EQ(view->dotGraphic->color(), Engine::Color::red());

  view->dotButton->Press();  // not shown yet: not subscribed
  EXPECT_EQ(clicks, 0);
  dot.Show();
  dot.Show();  // a second show adds no second subscription
  view->dotButton->Press();
  EXPECT_EQ(clicks, 1);
  // Hiding must release the subscription and showing must take exactly one new one: the count goes
  // from 1 to 2, not 3.
  dot.Hide();
  dot.Show();
  view->dotButton->Press();
  EXPECT_EQ(clicks, 2);
  dot.SetOnClicked(nullptr);  // a cleared action does nothing
  view->dotButton->Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(GraphMarkersTest, APointMarkerShowsTheValueAtThePoint) {
  auto* label = Wake(MakeAsleep<LabelView>("Label", {80, 30}));
  label->label = MakeLabel("Text", label->transform());
  auto* view = Wake(MakeAsleep<GraphPointView>("Point", {80, 30}));
  // The label can be set after waking because the view looks it up at each SetTextValue.
  view->label = label;
  GraphPointPresenter point(view);
  // A whole value is written without decimals, 2.5 below with the one it needs.
  point.SetPositionAndValue(0.5f, 0.2f, 12);
  EXPECT_EQ(label->label->text(), "12");
  EXPECT_EQ(static_cast<Engine::RectTransform*>(view->transform())->anchorMin(), Engine::Vector2(0.5f, 0.2f));
  point.SetPositionAndValue(0.5f, 0.2f, 2.5f);
  EXPECT_EQ(label->label->text(), "2.5");
}

TEST_F(GraphMarkersTest, ALimitSitsAtItsHeightAndItsTapOpensTheExplanation) {
  auto* view = MakeAsleep<GraphLimitView>("Limit", {300, 4});
  view->limitButton = view->gameObject()->AddComponent<Engine::Button>();
  view->gameObject()->AddComponent<Engine::Image>();
  Wake(view);
  int opened = 0;
  GraphLimitPresenter limit(view, 40, [&] { ++opened; });
  auto* rt = static_cast<Engine::RectTransform*>(view->transform());
  struct Case {
    float max, y;
  };
  // With a limit of 40, a maximum of 80 gives 40 / 80 = 0.5 and 40 gives 1. A maximum of 20 would
  // give 2 and is held at 1. A maximum of 0 leaves an empty range, which gives 0.
  for (auto [max, y] : {Case{80, 0.5f}, Case{40, 1}, Case{20, 1}, Case{0, 0}}) {
    limit.SetGraphDataRange(0, max);
    EXPECT_FLOAT_EQ(rt->anchorMin().y, y) << max;
    EXPECT_FLOAT_EQ(rt->anchorMax().y, y) << max;
  }
  limit.Show();
  view->limitButton->Press();
  view->limitButton->Press();
  EXPECT_EQ(opened, 2);
  limit.Hide();
  view->limitButton->Press();
  EXPECT_EQ(opened, 2);
}

// A view that records its limit calls.
class RecordingInformationView : public GraphInformationView {
 public:
  void SetLimit(int value) override {
    // Recorded before being passed on, so the test can count the calls as well as see their
    // values.
    limits.push_back(value);
    GraphInformationView::SetLimit(value);
  }
  std::vector<int> limits;
};

TEST_F(GraphMarkersTest, TheExplanationShowsTheTruncatedLimitAndClosesItsView) {
  auto* view = MakeAsleep<RecordingInformationView>("Information", {400, 300});
  view->titleFormat = "TITLE {0}";  // a key with no text: shown in braces
  view->titleText = MakeLabel("Title", view->transform());
  view->descriptionText = MakeLabel("Text", view->transform());
  view->closeButton1 = MakeImage("Close1", {0, 0}, {40, 40}, view->transform())->gameObject()->AddComponent<Engine::Button>();
  view->closeButton2 = MakeImage("Close2", {0, 0}, {40, 40}, view->transform())->gameObject()->AddComponent<Engine::Button>();
  Wake(view);
  GraphInformationPresenter information(view, 40.9f);
  information.Show();
  // A single entry shows that the constructor sent nothing and Show sent the limit once, with 40.9
  // cut to 40.
  EXPECT_EQ(view->limits, std::vector<int>{40});
  std::string expected;
  // Built with the same lookup and format calls as a localized text, so the expectation does not
  // spell out how a missing key looks.
  StringExtensions::TryFormat(Localization::Localization::LT("TITLE {0}"), expected, 40);
  EXPECT_EQ(view->titleText->text(), expected);

  information.SetLimit(40.9f);  // the same value leaves the view alone
  EXPECT_EQ(view->limits.size(), 1u);
  information.SetLimit(-3.7f);
  // The fraction is cut towards zero; rounding down would give -4.
  EXPECT_EQ(view->limits.back(), -3);

  view->closeButton2->Press();
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_TRUE(information.IsVisible());
}

}  // namespace
}  // namespace VazDashboard
