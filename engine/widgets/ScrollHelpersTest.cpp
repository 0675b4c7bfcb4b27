// The vertical snap picker, the ensure-visible companion of a cell row and the texture scroller.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/ScrollRectEnsureVisible.h"
#include "engine/widgets/UIVerticalScrollerV2.h"
#include "engine/widgets/UVHorizontalScroll.h"
#include "platform/anim/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTest.h"

namespace {

using Engine::Vector2;
using EngineCore::UI::Extensions::UIVerticalScrollerV2;

// Builds pickers by code for the tests and reads where their panel stands. An element is on the
// marker when the panel's y is minus the element's own: at -480 that is element 8, as 60 × 8 =
// 480. The texture scroller's test shares the fixture for its world only.
class ScrollHelpersTest : public Engine::UiTest {
 protected:
  // A picker of `count` elements 60 high; element i at anchored y 60 × i in the panel, the
  // marker at the view's centre.
  UIVerticalScrollerV2* MakePicker(int count, int startingIndex = -1) {
    auto* view = MakeImage("Picker", {0, 0}, {300, 300});
    // Kept inactive while it is put together, so that the picker wakes only at the activation
    // below, with its elements, marker and starting index in place.
    view->gameObject()->SetActive(false);
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    // Unrestricted movement and no inertia keep the scroll rect from pulling the panel back or
    // letting it drift, so the positions measured come from the picker.
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    auto* panel = Rect("Panel", view->transform(), {0, 0}, {300, 60.0f * count});
    scroll->content = panel;
    for (int i = 0; i < count; ++i) {
      // Names and labels count from 1 while indexes count from 0, so element 8 reads "9".
      auto* element = Rect(std::to_string(i + 1).c_str(), panel, {0, 60.0f * i}, {300, 60});
      element->gameObject()->AddComponent<Engine::Image>();
      element->gameObject()->AddComponent<Engine::Button>();
      auto* label = Rect("Text", element, {0, 0}, {300, 60})->gameObject()->AddComponent<Engine::Text>();
      label->SetText(std::to_string(i + 1));
    }
    auto* marker = Rect("Center", view->transform(), {0, 0}, {300, 60});
    auto* picker = view->gameObject()->AddComponent<UIVerticalScrollerV2>();
    picker->_center = marker;
    picker->StartingIndex = startingIndex;
    view->gameObject()->SetActive(true);
    return picker;
  }
  static float PanelY(UIVerticalScrollerV2* picker) { return picker->_scrollingPanel->anchoredPosition().y; }
};

// With the default starting index of -1, 12 elements open at index 8: two thirds of 12 is 8, and 8
// × 60 puts the panel at -480. The position is checked after the first frame, the selection after
// the second.
TEST_F(ScrollHelpersTest, PickerStartsTwoThirdsDownAndSelectsTheNearest) {
  auto* picker = MakePicker(12);
  EXPECT_EQ(picker->_arrayOfElements.size(), 12u);
  Step();  // Start
  EXPECT_FLOAT_EQ(PanelY(picker), -480);
  Step();
  EXPECT_EQ(picker->MinElementsNum(), 8);
  EXPECT_EQ(picker->GetResults(), "9");
  auto* selected = picker->_arrayOfElements[8]->GetComponentInChildren<Engine::Text>();
  auto* other = picker->_arrayOfElements[3]->GetComponentInChildren<Engine::Text>();
  EXPECT_EQ(selected->color(), picker->SelectColor);
  EXPECT_EQ(other->color(), picker->ExceptColor);
}

// The scale expected is 1 / (distance / 200 + 1), but never under 0.7. Element 9 is 60 units off
// and gets 1 / 1.3, about 0.77; element 10 is 120 off, where 1 / 1.6 = 0.625 is raised to 0.7.
TEST_F(ScrollHelpersTest, ElementsShrinkWithTheirDistanceDownTo70Percent) {
  auto* picker = MakePicker(12);
  StepFrames(2);
  struct Case {
    int element;
    float scale;
  };
  // Panel at -480: element 8 is on the marker; each step away is 60 units.
  for (auto [element, scale] : {Case{8, 1}, Case{9, 1 / (60.0f / 200 + 1)}, Case{10, 0.7f}, Case{0, 0.7f}})
    EXPECT_NEAR(picker->_arrayOfElements[element]->transform()->localScale().x, scale, 1e-4) << element;
  picker->SnapToElement(0);
  // Element 0 sits at y 0 in the panel, so it is now 50 units from the marker: 1 / (50 / 200 + 1)
  // = 0.8.
  picker->_scrollingPanel->SetAnchoredPosition({0, -50});
  // A frame of no length, so that movement depending on time can't shift the panel before the
  // scale is read.
  Step(0);
  EXPECT_NEAR(picker->_arrayOfElements[0]->transform()->localScale().x, 0.8f, 1e-4);
}

TEST_F(ScrollHelpersTest, StartingIndexIsLimitedToTheLastElement) {
  // Index 12 is one past the end of 12 elements, so the picker must bring it back to 11, the
  // element labelled "12".
  auto* picker = MakePicker(12, 12);
  StepFrames(30);
  EXPECT_EQ(picker->StartingIndex, 11);
  EXPECT_EQ(picker->MinElementsNum(), 11);
  EXPECT_EQ(picker->GetResults(), "12");
}

TEST_F(ScrollHelpersTest, ScrollUpAndDownMoveByMostOfAnElementAndSettle) {
  auto* picker = MakePicker(12, 5);
  StepFrames(30);
  EXPECT_EQ(picker->MinElementsNum(), 5);
  // Down leads to the lower index: from 5, with the panel at -300, to 4 at -240. The frames
  // stepped give the panel time to settle, and the tolerance of 0.5 allows for a rest still to go.
  picker->ScrollDown();
  StepFrames(30);
  EXPECT_EQ(picker->MinElementsNum(), 4);
  EXPECT_NEAR(PanelY(picker), -240, 0.5);
  // Two calls with no frame between them must both count, taking the selection from 4 to 6.
  picker->ScrollUp();
  picker->ScrollUp();
  StepFrames(30);
  EXPECT_EQ(picker->MinElementsNum(), 6);
}

TEST_F(ScrollHelpersTest, ShortMonthsNeverSelectTheDaysBeyond) {
  auto* picker = MakePicker(31, 30);
  StepFrames(30);
  EXPECT_EQ(picker->MinElementsNum(), 30);
  // The picker stands on index 30, the 31st day. With 28 days only the indexes 0 to 27 may be
  // selected, so it has to come back by itself.
  picker->ScrollInitAnchor(28);
  StepFrames(60);
  EXPECT_LT(picker->MinElementsNum(), 28);
  // More presses than there are days left, so the end is reached and pushed against. The check
  // follows each press, as a brief step beyond the end would be missed by one check after the
  // loop.
  for (int i = 0; i < 40; ++i) {
    picker->ScrollUp();
    StepFrames(3);
    EXPECT_LT(picker->MinElementsNum(), 28);
  }
  // More days than elements uses every element and no more.
  picker->ScrollInitAnchor(40);
  EXPECT_EQ(picker->distance.size(), 31u);
  StepFrames(3);
  Engine::LogCapture log;
  // A count of zero is refused with a message, and the 31 distances of the call before stay as
  // they were.
  picker->ScrollInitAnchor(0);
  EXPECT_TRUE(log.Contains("No child content found, exiting.."));
  EXPECT_EQ(picker->distance.size(), 31u);
}

TEST_F(ScrollHelpersTest, TappingAnElementReportsItAndTheSelection) {
  auto* picker = MakePicker(3, 1);
  std::vector<std::pair<int, int>> taps;
  picker->ButtonClicked = [&](int tapped, int selected) { taps.emplace_back(tapped, selected); };
  StepFrames(30);
  // With index 1 selected the panel stands at -60, so element 2, at 120 in the panel, appears 60
  // above the centre, where the tap lands. The first report must name the tapped element 2 and the
  // selection as it was, 1.
  Engine::Input::TouchDown(0, Screen({0, 60}));
  Engine::Input::TouchUp(0);
  StepFrames(2);
  ASSERT_FALSE(taps.empty());
  EXPECT_EQ(taps.front(), (std::pair<int, int>{2, 1}));
}

TEST_F(ScrollHelpersTest, APickerWithoutElementsOrMarkerSaysSo) {
  // Capturing starts before the picker is made, so messages logged on waking are caught as well as
  // those of the first frames.
  Engine::LogCapture log;
  auto* view = MakeImage("Empty", {0, 0}, {300, 300});
  view->gameObject()->SetActive(false);
  view->gameObject()->AddComponent<Engine::ScrollRect>()->content =
      Rect("Panel", view->transform(), {0, 0}, {10, 10});
  view->gameObject()->AddComponent<UIVerticalScrollerV2>();
  view->gameObject()->SetActive(true);
  StepFrames(2);
  EXPECT_TRUE(log.Contains("Please define the RectTransform for the Center viewport of the scrollable area"));
  EXPECT_TRUE(log.Contains("No child content found, exiting.."));
}

// Fixture for the cell row. The view and the content both have their pivot on the left edge, so
// the content's local x is 0 at the start and falls below 0 by as much as the row is scrolled.
class EnsureVisibleTest : public Engine::UiTest {
 protected:
  // A 500-wide viewport over a row of 10 cells 100 wide with 10 spacing (content 1100 wide).
  ScrollRectEnsureVisible* MakeRow() {
    auto* view = MakeImage("Row", {0, 0}, {500, 120});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    auto* content = Rect("Content", view->transform(), {0, 0}, {1100, 120});
    // With the pivot on the left, the content's xMax is its whole width, 1100. A centred pivot
    // would give 550 and upset the sums made with it.
    content->SetPivot({0, 0.5f});
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 0};
    for (int i = 0; i < 10; ++i) {
      auto* cell = Rect(("Cell" + std::to_string(i)).c_str(), content, {0, 0}, {100, 100});
      cell->SetLocalPosition({55.0f + 110 * i, 0, 0});
      cells.push_back(cell);
    }
    scroll->content = content;
    // Set before SetScrollView reads the view's right edge: xMax is 500 this way and would be 250
    // with a centred pivot.
    view->rectTransform()->SetPivot({0, 0.5f});
    auto* ensure = view->gameObject()->AddComponent<ScrollRectEnsureVisible>();
    // At 1 the glide's time is the distance divided by 69, which the expected times below rely on.
    ensure->scrollSensitive = 1;
    ensure->SetScrollView(scroll);
    return ensure;
  }
  std::vector<Engine::RectTransform*> cells;
};

TEST_F(EnsureVisibleTest, BindingReadsTheGridAndTheEnd) {
  auto* ensure = MakeRow();
  EXPECT_FLOAT_EQ(ensure->cell_x, 100);
  EXPECT_FLOAT_EQ(ensure->spacing_x, 10);
  // 500 - 1100 = -600 would bring the right edges together; the stop lies 15 units further, at
  // -615.
  EXPECT_FLOAT_EQ(ensure->maxContentPos, 500 - 1100 - 15);
}

TEST_F(EnsureVisibleTest, HoldingRightGlidesAtItsSpeedAndRunsOnBriefly) {
  auto* ensure = MakeRow();
  // 1100 - (255 + 500) = 345 units to go: 5 seconds at 69 a second.
  ensure->mContent->SetLocalPosition({-255, 0, 0});
  ensure->PressRightButton(true);
  EXPECT_FLOAT_EQ(ensure->_AnimTime, 5);
  StepSeconds(1, 0.05f);
  // Letting go does not stop the glide at once. SlideDelay waits 0.3 seconds and then ends the
  // tween where it is, so the position read after that must hold for the next 2 seconds, short of
  // the end.
  ensure->PressRightButton(false);
  StepSeconds(0.3f, 0.05f);
  float stopped = ensure->mContent->localPosition().x;
  StepSeconds(2, 0.05f);
  EXPECT_FLOAT_EQ(ensure->mContent->localPosition().x, stopped);
  EXPECT_LT(stopped, -255);
  EXPECT_GT(stopped, ensure->maxContentPos);
}

TEST_F(EnsureVisibleTest, HoldingLeftGlidesToTheStart) {
  auto* ensure = MakeRow();
  // 138 units at 69 a second take 2 seconds. The 2.2 stepped below leave room for the glide to
  // end.
  ensure->mContent->SetLocalPosition({-138, 0, 0});
  ensure->PressLeftButton(true);
  EXPECT_FLOAT_EQ(ensure->_AnimTime, 2);
  StepSeconds(2.2f, 0.05f);
  EXPECT_NEAR(ensure->mContent->localPosition().x, 0, 1e-3);
  ensure->PressLeftButton(true);  // already at the start: nothing to glide
  EXPECT_FLOAT_EQ(ensure->_AnimTime, 0);
}

TEST_F(EnsureVisibleTest, AutoScrollCentresCellsPastTheRightEdgeOnly) {
  auto* ensure = MakeRow();
  Step();  // the grid lays the cells out
  int finished = 0;
  // Cell 1 lies about 160 along: 10 + 160 + 50 = 220 is less than the view's 500, so nothing moves
  // and the callback runs inside the call, before any frame.
  ensure->AutoScroll([&] { ++finished; }, cells[1]);  // well inside the view
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(ensure->mContent->localPosition().x, 0);
  // Cell 6 lies about 710 along, and 10 + 710 + 50 = 770 passes 500. The callback now waits for
  // the tween of half a second, so the count is still 1 right after the call.
  ensure->AutoScroll([&] { ++finished; }, cells[6]);  // past the right edge
  EXPECT_EQ(finished, 1);
  StepSeconds(0.6f, 0.05f);
  EXPECT_EQ(finished, 2);
  // The view's centre is at 250, so the content goes to about 250 - 710 = -460, between the stops
  // at -615 and 0, and no limit changes it.
  EXPECT_NEAR(ensure->mContent->localPosition().x, 250 - cells[6]->localPosition().x, 1e-3);
  // At this distance AutoScroll gives up on scrolling, yet it must still run the callback at once.
  ensure->mContent->SetLocalPosition({-1100, 0, 0});  // moved left by its whole width
  ensure->AutoScroll([&] { ++finished; }, cells[9]);
  EXPECT_EQ(finished, 3);
  EXPECT_FLOAT_EQ(ensure->mContent->localPosition().x, -1100);
}

TEST_F(EnsureVisibleTest, MoveTweenEndsWithItsCallback) {
  auto* ensure = MakeRow();
  bool ended = false;
  ensure->MoveTween(-300, 1, [&] { ended = true; });
  StepSeconds(1.1f, 0.05f);
  EXPECT_TRUE(ended);
  EXPECT_NEAR(ensure->mContent->localPosition().x, -300, 1e-3);
}

TEST_F(ScrollHelpersTest, TextureScrollerSlidesTheMainTexture) {
  auto* go = Engine::GameObject::Create("Clouds");
  auto* renderer = go->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(Engine::Material::Create("Unlit/Texture"));
  auto* scroller = go->AddComponent<UVHorizontalScroll>();
  scroller->mesh = renderer;
  scroller->SetScrollSpeed(0.5f);
  StepSeconds(2, 0.1f);
  auto offset = renderer->material()->GetTextureOffset("_MainTex");
  // The offset follows the world's clock, not the 2 seconds stepped here, so it is compared with
  // the time the clock shows.
  EXPECT_NEAR(offset.x, 0.5f * Engine::Time::time(), 1e-4);
  EXPECT_FLOAT_EQ(offset.y, 0);
}

}  // namespace
