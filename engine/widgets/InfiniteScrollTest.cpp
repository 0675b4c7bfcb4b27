/*
 * Checks the wheel in a small UI scene: its distance bands, selection, wrapping, snapping and
 * rebuilding. MakeWheel assembles the view, content, prototype and wheel, and InitializeScroll
 * then fills it with the arrays from Values. Most cases set the content position by hand and step
 * frames, so the expected numbers follow from the item height alone; one case sends real touches
 * through the event trigger. A freshly built wheel counts as dragged, so a case that wants a snap
 * has to end a drag first.
 */
#include "engine/widgets/InfiniteScroll.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/EventSystem.h"
#include "platform/ui/UiSceneTest.h"

namespace {

using Engine::Vector2;

class InfiniteScrollTest : public Engine::UiTest {
 protected:
  // A wheel of items `h` high in a 400 × 500 view at the canvas centre.
  InfiniteScroll* MakeWheel(float h) {
    auto* view = MakeImage("Picker", {0, 0}, {400, 500});
    auto* scrollRect = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scrollRect->horizontal = false;
    // Unrestricted movement keeps the scroll view from pulling the content back to its bounds,
    // which are just one item high.
    scrollRect->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    // Has to exist before the first InitializeScroll, which looks for the trigger and the scroll
    // view on the content's parent once.
    view->gameObject()->AddComponent<Engine::EventTrigger>();
    auto* content = Rect("Content", view->transform(), {0, 0}, {400, h});
    scrollRect->content = content;
    auto* prototype = Rect("Item", canvas->transform(), {0, 0}, {400, h});
    prototype->gameObject()->AddComponent<Engine::Text>();
    prototype->gameObject()->AddComponent<InfiniteScrollItem>();
    // The prototype stays hidden as a template; InitializeScroll activates the copies.
    prototype->gameObject()->SetActive(false);
    auto* wheelRect = Rect("Wheel", canvas->transform(), {0, 0}, {400, h});
    auto* wheel = wheelRect->gameObject()->AddComponent<InfiniteScroll>();
    wheel->scrollParent = content;
    wheel->itemPrototype = prototype;
    return wheel;
  }
  // Every call makes a new array, so passing its result to InitializeScroll rebuilds the wheel
  // even when the values are equal. With first = 1, the value at index i is i + 1.
  static InfiniteScroll::Items Values(int count, int first = 1) {
    auto values = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < count; ++i) values->push_back(std::to_string(first + i));
    return values;
  }
  static std::vector<std::string> Order(InfiniteScroll* wheel) {
    std::vector<std::string> out;
    for (auto& item : wheel->itemList) out.push_back(item->value);
    return out;
  }
};

TEST_F(InfiniteScrollTest, NearnessFactor) {
  struct Case {
    float d, factor;
  };
  for (auto [d, factor] : {Case{50, 1}, Case{100, 1}, Case{150, 0.5f}, Case{200, 0}, Case{900, 0}})
    EXPECT_FLOAT_EQ(InfiniteScroll::GetNormalDistance(100, 200, d), factor) << d;
}

TEST_F(InfiniteScrollTest, BandsFollowTheScreenHeight) {
  struct Case {
    int screenHeight;
    float h, minColor, maxColor, maxSize;
  };
  // For 1080 and 80, a tenth of the screen is 108, so the colour band runs from 80 to 108 and the
  // size band ends at 160 + 40 = 200. At 720 the tenth, 72, is less than the item height and
  // becomes both colour bounds.
  for (auto c : {Case{1080, 80, 80, 108, 200}, Case{1440, 100, 100, 144, 300}, Case{720, 100, 72, 72, 200}}) {
    Engine::Screen::SetResolution(1920, c.screenHeight);
    auto* wheel = MakeWheel(c.h);
    wheel->InitializeScroll(Values(5), "1", nullptr, false);
    EXPECT_FLOAT_EQ(wheel->minColorDistance, c.minColor) << c.screenHeight;
    EXPECT_FLOAT_EQ(wheel->maxColorDistance, c.maxColor) << c.screenHeight;
    EXPECT_FLOAT_EQ(wheel->minSizeDistance, 0);
    EXPECT_FLOAT_EQ(wheel->maxSizeDistance, c.maxSize) << c.screenHeight;
    EXPECT_FLOAT_EQ(static_cast<Engine::RectTransform*>(wheel->transform())->rect().height, c.h * 5);
    Engine::Destroy(wheel->gameObject());
    Step();
  }
}

TEST_F(InfiniteScrollTest, SelectedValueSitsOnTheCentreLineAndIsReportedEveryFrame) {
  Engine::Screen::SetResolution(1000, 500);
  auto* wheel = MakeWheel(100);
  std::vector<std::string> reported;
  wheel->InitializeScroll(
      Values(31), "11", [&](const std::string& v) { reported.push_back(v); }, false);
  // "11" has index 10, so the content stands at 10 × 100. Without remake, ResetPosition does not
  // wait, so the place and the first report are there as soon as InitializeScroll returns.
  EXPECT_FLOAT_EQ(wheel->scrollParent->localPosition().y, 1000);
  EXPECT_EQ(reported, std::vector<std::string>{"11"});
  StepFrames(3);
  EXPECT_EQ(reported, (std::vector<std::string>{"11", "11", "11", "11"}));
  // Items are named by index, not by value: "10" shows "11".
  auto* centred = wheel->scrollParent->Find("10")->GetComponent<Engine::Text>();
  EXPECT_EQ(centred->text(), "11");
  EXPECT_EQ(centred->fontSize(), wheel->maxSize);
  EXPECT_EQ(centred->color(), wheel->nearColor);
  // This item is 1400 - 1000 = 400 from the centre line, past the size band's end at 200 and the
  // colour band's at 50.
  auto* far = wheel->scrollParent->Find("14")->GetComponent<Engine::Text>();
  EXPECT_EQ(far->fontSize(), wheel->minSize);
  EXPECT_EQ(far->color(), wheel->farColor);
}

TEST_F(InfiniteScrollTest, AnItemMovesToTheOtherEndPastTheWrapDistance) {
  auto* wheel = MakeWheel(100);
  wheel->InitializeScroll(Values(31), "1", nullptr, false);
  // c = 100 × (1 + 15) = 1600: item "1" at 0 wraps once the content is above 1600.
  wheel->scrollParent->SetLocalPosition({0, 1600, 0});
  Step();
  EXPECT_EQ(Order(wheel).front(), "1");
  wheel->scrollParent->SetLocalPosition({0, 1601, 0});
  Step();
  EXPECT_EQ(Order(wheel).front(), "2");
  EXPECT_EQ(Order(wheel).back(), "1");
  // The last item lay at -3000, so the wrapped one goes one height below it.
  EXPECT_FLOAT_EQ(wheel->scrollParent->Find("0")->localPosition().y, -3100);
  // Far the other way: one item per frame goes to the front.
  wheel->scrollParent->SetLocalPosition({0, -1700, 0});
  Step();
  // "1" returns from the back to one height above "2", at 0. The next frame takes "31", then the
  // lowest, to 100.
  EXPECT_EQ(Order(wheel).front(), "1");
  Step();
  EXPECT_EQ(Order(wheel).front(), "31");
  EXPECT_FLOAT_EQ(wheel->scrollParent->Find("30")->localPosition().y, 100);
}

TEST_F(InfiniteScrollTest, ReleasedItSnapsToTheNearestItem) {
  struct Case {
    float released, settles;
  };
  // In item heights these are 2.4, -0.7, 1.5 and -2.5: the first two round to the nearest item,
  // and the two ties go towards zero.
  for (auto [released, settles] : {Case{240, 200}, Case{-70, -100}, Case{150, 100}, Case{-250, -200}}) {
    auto* wheel = MakeWheel(100);
    wheel->InitializeScroll(Values(31), "1", nullptr, false);
    StepFrames(5);
    EXPECT_FLOAT_EQ(wheel->scrollParent->localPosition().y, 0);  // no drag has ended yet: no snap
    wheel->scrollParent->SetLocalPosition({0, released, 0});
    wheel->OnEndDragScroll();
    StepFrames(60);
    // SnapScroll stops once it is less than 0.01 from its target, so the content need not land
    // exactly on it.
    EXPECT_NEAR(wheel->scrollParent->localPosition().y, settles, 0.011) << released;
    EXPECT_FALSE(wheel->isSnapping);
    Engine::Destroy(wheel->gameObject());
    // The view is a separate object from the wheel, and the content with its items hangs under it,
    // so it has to be destroyed as well.
    Engine::Destroy(Engine::GameObject::Find("Picker"));
    Step();
  }
}

TEST_F(InfiniteScrollTest, ADragStopsASnapWhereItIs) {
  auto* wheel = MakeWheel(100);
  wheel->InitializeScroll(Values(31), "1", nullptr, false);
  wheel->scrollParent->SetLocalPosition({0, 240, 0});
  wheel->OnEndDragScroll();
  StepFrames(2);
  // Makes sure the snap from 240 to 200 is still under way; otherwise the drag below would
  // interrupt nothing.
  ASSERT_TRUE(wheel->isSnapping);
  float at = wheel->scrollParent->localPosition().y;
  wheel->OnBeginDragScroll();
  StepFrames(5);
  EXPECT_FALSE(wheel->isSnapping);
  EXPECT_FLOAT_EQ(wheel->scrollParent->localPosition().y, at);
}

TEST_F(InfiniteScrollTest, ADragWithTheFingerMovesTheWheelAndItSettlesOnAnItem) {
  auto* wheel = MakeWheel(100);
  std::string centred;
  wheel->InitializeScroll(
      Values(31), "1", [&](const std::string& v) { centred = v; }, false);
  Step();
  Engine::Input::TouchDown(0, Screen({0, 0}));
  Step();
  for (int y = 20; y <= 260; y += 20) {
    Engine::Input::TouchMove(0, Screen({0, static_cast<float>(y)}));
    Step(0.02f);
  }
  EXPECT_TRUE(wheel->isDragging);
  Engine::Input::TouchUp(0);
  // Ten seconds in all, for the speed left by the release to fall below the snap limit and the
  // snap to finish.
  StepFrames(200, 0.05f);
  float y = wheel->scrollParent->localPosition().y;
  EXPECT_GT(y, 150);
  EXPECT_NEAR(y / 100, std::round(y / 100), 0.001);
  // The content rises by one item height per value: at 300 the centred value is 1 + 3 = 4.
  EXPECT_EQ(centred, std::to_string(1 + static_cast<int>(std::round(y / 100))));
}

TEST_F(InfiniteScrollTest, TheSameArrayChangesNothingAndANewOneRebuilds) {
  auto* wheel = MakeWheel(100);
  auto values = Values(12);
  wheel->InitializeScroll(values, "3", nullptr, false);
  Engine::Ref<InfiniteScrollItem> firstItem = wheel->itemList.front();
  wheel->scrollParent->SetLocalPosition({0, 520, 0});
  // The same array object returns early, so "7" is not selected and the content stays at 520.
  wheel->InitializeScroll(values, "7", nullptr, false);
  EXPECT_EQ(wheel->itemList.front(), firstItem);
  EXPECT_FLOAT_EQ(wheel->scrollParent->localPosition().y, 520);
  // An equal copy has another address and does rebuild; "7" has index 6, hence 600 below.
  wheel->InitializeScroll(std::make_shared<std::vector<std::string>>(*values), "7", nullptr, false);
  Step();
  EXPECT_FALSE(firstItem);
  EXPECT_EQ(wheel->itemList.size(), 12u);
  EXPECT_FLOAT_EQ(wheel->scrollParent->localPosition().y, 600);
  EXPECT_EQ(wheel->scrollParent->childCount(), 12);
}

TEST_F(InfiniteScrollTest, RepeatedValuesSelectTheLastAndAnEmptyArrayGivesAnEmptyWheel) {
  auto* wheel = MakeWheel(100);
  wheel->InitializeScroll(
      std::make_shared<std::vector<std::string>>(std::vector<std::string>{"a", "b", "a", "c"}), "a", nullptr,
      false);
  // The second "a" has index 2, which gives 2 × 100.
  EXPECT_FLOAT_EQ(wheel->scrollParent->localPosition().y, 200);
  wheel->InitializeScroll(std::make_shared<std::vector<std::string>>(), "a", nullptr, true);
  // With remake the placement waits for a fixed step, so frames have to pass before the position
  // is checked.
  StepFrames(3);
  EXPECT_TRUE(wheel->itemList.empty());
  EXPECT_FLOAT_EQ(wheel->scrollParent->localPosition().y, 0);
}

}  // namespace
