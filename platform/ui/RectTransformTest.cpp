/*
 * Checks where rectangles end up, and who is told, when anchors, parents, sizes or layout groups
 * change. The canvas is 1000 by 500 with its centre at world (500, 250), so a world coordinate
 * below is that centre plus the offsets down the parent chain. Rectangles are built with a
 * position and a size, then adjusted through the setters. Layout tests need Step, StepFrames or a
 * forced rebuild before their results can be read.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, CanvasCoversTheScreen) {
  auto* rt = canvas->rectTransform();
  EXPECT_EQ(rt->rect(), Engine::Rect(-500, -250, 1000, 500));
  EXPECT_EQ(rt->position(), Vector3(500, 250, 0));
  canvas->SetScaleFactor(2);
  // The screen keeps its 1000 by 500 pixels; at two pixels per unit that leaves 500 by 250 units.
  EXPECT_EQ(rt->rect().size(), Vector2(500, 250));
  EXPECT_EQ(rt->localScale(), Vector3(2, 2, 2));
}

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
  auto* panel = Rect("panel", canvas->transform(), {0, 0}, {400, 200});
  auto* child = Rect("child", panel, {10, 20}, {50, 40});
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Engine::Rect rect;
    Vector3 localPosition;
  };
  // The panel spans -200 to 200 and -100 to 100. In the third row the anchor point is its top
  // left, (-200, 100), and adding (10, -20) gives (-190, 80). In the fourth the stretch gives 400
  // - 20 = 380 by 200 - 20 = 180.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 40}, {10, 20}, {-25, -20, 50, 40}, {10, 20, 0}},
      {{0, 0}, {0, 0}, {0, 0}, {50, 40}, {10, 20}, {0, 0, 50, 40}, {-190, -80, 0}},
      {{0, 1}, {0, 1}, {0, 1}, {50, 40}, {10, -20}, {0, -40, 50, 40}, {-190, 80, 0}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}, {0, 0, 0}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {-200, 0, 400, 30}, {0, -95, 0}},
  };
  // One child is reused, so each row sets all five values, and the last row's values are the
  // starting point for the checks after the loop.
  for (const auto& c : cases) {
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child->rect(), c.rect);
    EXPECT_EQ(child->localPosition(), c.localPosition);
  }
  // A stretched child follows its parent's size and keeps its anchored position.
  panel->SetSizeDelta({600, 200});
  EXPECT_EQ(child->rect().width, 600);
  EXPECT_EQ(child->anchoredPosition(), Vector2(0, 5));
  // The anchor point is now (-300 + 600 * 0.5, -100) = (0, -100), and the anchored (0, 5) is added
  // to it.
  EXPECT_EQ(child->localPosition(), Vector3(0, -95, 0));
  // A move through the plain transform shows as a new anchored position.
  child->SetLocalPosition({30, -95, 0});
  EXPECT_EQ(child->anchoredPosition(), Vector2(30, 5));
  Vector3 corners[4];
  panel->GetWorldCorners(corners);
  // The panel is 600 by 200 about (500, 250), hence 200 to 800 across and 150 to 350 up.
  EXPECT_EQ(corners[0], Vector3(200, 150, 0));
  EXPECT_EQ(corners[2], Vector3(800, 350, 0));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, {250, 200}, nullptr, local));
  EXPECT_EQ(local, Vector2(-250, -50));
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panel, {250, 200}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panel, {150, 200}));
}

TEST_F(RectTransformTest, ReparentingWithoutWorldPlacementKeepsTheAnchoredPosition) {
  auto* a = Rect("a", canvas->transform(), {-200, 0}, {100, 100});
  auto* b = Rect("b", canvas->transform(), {200, 0}, {300, 300});
  auto* item = Rect("item", a, {0, 0}, {10, 10});
  item->SetAnchorMin({0, 0});
  item->SetAnchorMax({0, 0});
  item->SetAnchoredPosition({5, 5});
  item->SetParent(b, false);
  EXPECT_EQ(item->anchoredPosition(), Vector2(5, 5));
  // The lower-left corner of b is (-150, -150) in its own space, plus the kept (5, 5).
  EXPECT_EQ(item->localPosition(), Vector3(-145, -145, 0));
  item->SetParent(a, true);
  // This time the world place is kept: b's centre (700, 250) plus (-145, -145).
  EXPECT_EQ(item->position(), Vector3(555, 105, 0));
}

// A rectangle stretched on its parent takes the new parent's size when moved there, and the
// children stretched on it follow (a graph's bar made flat and moved into a tall plot drew its
// track centred on the plot's bottom, half below it).
TEST_F(RectTransformTest, ReparentingAStretchedRectanglePlacesItsChildrenOnItsNewSize) {
  auto* flat = Rect("flat", canvas->transform(), {-300, 0}, {100, 0});
  auto* plot = Rect("plot", canvas->transform(), {200, 0}, {300, 350});
  auto* bar = Rect("bar", flat, {0, 0}, {28, 0});
  bar->SetAnchorMin({0.5f, 0});
  bar->SetAnchorMax({0.5f, 1});
  bar->SetPivot({0.5f, 0});
  auto* track = Rect("track", bar, {0, 0}, {0, 0});
  track->SetAnchorMin({0, 0});
  track->SetAnchorMax({1, 1});
  // The cap sits two levels below the bar, so it lands correctly only if placing goes on past the
  // bar's direct children.
  auto* cap = Rect("cap", track, {0, 0}, {10, 10});
  cap->SetAnchorMin({0.5f, 1});
  cap->SetAnchorMax({0.5f, 1});
  bar->SetParent(plot, false);
  Vector3 barCorners[4], trackCorners[4], capCorners[4];
  bar->GetWorldCorners(barCorners);
  track->GetWorldCorners(trackCorners);
  cap->GetWorldCorners(capCorners);
  // The plot's 350 times the full vertical anchor span, plus a sizeDelta of 0.
  EXPECT_EQ(bar->rect().height, 350);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(trackCorners[i], barCorners[i]) << i;
  // The cap, on the track's top, is at the bar's top.
  EXPECT_FLOAT_EQ((capCorners[0].y + capCorners[1].y) / 2, barCorners[1].y);
}

TEST_F(RectTransformTest, HorizontalLayoutPlacesChildrenUntilSwitchedOff) {
  auto* row = Rect("row", canvas->transform(), {0, 0}, {400, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 20;
  group->childControlWidth = false;
  group->childForceExpandWidth = false;
  group->childControlHeight = true;
  group->childForceExpandHeight = true;
  group->childAlignment = TextAnchor::MiddleLeft;
  std::vector<RectTransform*> cells;
  for (float w : {50.0f, 80.0f, 30.0f}) cells.push_back(Rect("cell", row, {0, 0}, {w, 10}));
  Step();
  // x of each left edge from the row's left edge: 10, 10 + 50 + 20, ... ; heights stretch to 90.
  float expectedLeft[] = {10, 80, 180};
  for (int i = 0; i < 3; ++i) {
    Vector3 corners[4];
    cells[i]->GetWorldCorners(corners);
    // The row is 400 wide about x = 500, so its left edge is at 300.
    EXPECT_FLOAT_EQ(corners[0].x - 300, expectedLeft[i]) << i;
    EXPECT_FLOAT_EQ(cells[i]->rect().height, 90) << i;
  }
  EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 50 + 20 + 80 + 20 + 30 + 10);
  // Hidden children leave the row while the group runs...
  cells[0]->gameObject()->SetActive(false);
  Step();
  Vector3 corners[4];
  cells[1]->GetWorldCorners(corners);
  EXPECT_FLOAT_EQ(corners[0].x - 300, 10);
  // ...and once it is off the others keep their places.
  group->SetEnabled(false);
  cells[1]->gameObject()->SetActive(false);
  Step();
  cells[2]->GetWorldCorners(corners);
  // Placed at 10 + 80 + 20 = 110 while the group ran; a group still running would have moved it to
  // 10.
  EXPECT_FLOAT_EQ(corners[0].x - 300, 110);
}

// Counts the size changes of its rectangle.
class SizeWatcher : public Behaviour {
 public:
  int calls = 0;
  void OnRectTransformDimensionsChange() override { ++calls; }
};

TEST_F(RectTransformTest, SizeChangesAreToldOnceToTheObjectAndTheChildrenThatFollow) {
  auto* box = Rect("box", canvas->transform(), {0, 0}, {200, 100});
  auto* stretched = Rect("stretched", box, {0, 0}, {0, 0});  // follows the width only
  stretched->SetAnchorMin({0, 0.5f});
  stretched->SetAnchorMax({1, 0.5f});
  auto* fixed = Rect("fixed", box, {0, 0}, {10, 10});
  auto* deep = Rect("deep", stretched, {0, 0}, {0, 0});  // follows its parent's width
  deep->SetAnchorMin({0, 0});
  deep->SetAnchorMax({1, 1});
  auto watch = [](RectTransform* r) { return r->gameObject()->AddComponent<SizeWatcher>(); };
  SizeWatcher* w[4] = {watch(box), watch(stretched), watch(fixed), watch(deep)};
  auto calls = [&] { return std::array{w[0]->calls, w[1]->calls, w[2]->calls, w[3]->calls}; };
  struct Case {
    const char* what;
    std::function<void()> change;
    std::array<int, 4> expected;
  };
  const Case cases[] = {
      {"a move",
       [&] {
         box->SetAnchoredPosition({30, 40});
       },
       {0, 0, 0, 0}},
      {"the same size",
       [&] {
         box->SetSizeDelta({200, 100});
       },
       {0, 0, 0, 0}},
      {"wider",
       [&] {
         // Only the width changes: stretched spans it and passes it on to deep, while fixed has
         // both anchors at one point.
         box->SetSizeDelta({300, 100});
       },
       {1, 1, 0, 1}},
      {"taller",
       [&] {
         // The anchors of stretched meet at 0.5 vertically, so the walk ends there and deep isn't
         // told either.
         box->SetSizeDelta({300, 150});
       },
       {1, 0, 0, 0}},
      {"a pivot",
       [&] {
         // The rectangle's origin shifts but its size doesn't, so there is nothing to report.
         box->SetPivot({0, 0});
       },
       {0, 0, 0, 0}},
      {"its own anchors",
       [&] {
         // The width goes from 10 to 300 * 0.5 + 10 = 160.
         fixed->SetAnchorMax({1, 0.5f});
       },
       {0, 0, 1, 0}},
      {"from an edge",
       [&] { stretched->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50); },
       {0, 1, 0, 1}},
  };
  // The cases build on one another and the counters run on, so only the difference across each
  // change is compared.
  for (const auto& c : cases) {
    auto before = calls();
    c.change();
    auto after = calls();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i] - before[i], c.expected[i]) << c.what << " " << i;
  }
}

TEST_F(RectTransformTest, ContentSizeFitterAndVerticalGroupFollowTheirContent) {
  auto* column = Rect("column", canvas->transform(), {0, 0}, {200, 10});
  column->SetPivot({0.5f, 1});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 5;
  group->childForceExpandHeight = false;
  auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) {
    auto* label = Rect("label", column, {0, 0}, {0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFont(Font::FixedAdvance(0.5f));
    text->SetFontSize(20);
    text->SetText(i == 1 ? "two\nlines" : "one");
  }
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // Each text line is 20 high at this font size, so the labels take 20, 40 and 20 with two gaps of
  // 5.
  EXPECT_FLOAT_EQ(column->rect().height, 20 + 5 + 40 + 5 + 20);
  auto* second = dynamic_cast<RectTransform*>(column->GetChild(1));
  EXPECT_FLOAT_EQ(second->rect().height, 40);
  EXPECT_FLOAT_EQ(second->rect().width, 200);
  // Above the second label lie 20 + 5 = 25, and its pivot is half its height of 40 further down.
  EXPECT_FLOAT_EQ(second->anchoredPosition().y, -25 - 20);

  auto* grid = Rect("grid", canvas->transform(), {0, 0}, {250, 250});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 10};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(Rect("cell", grid, {0, 0}, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // Two columns take 100 + 10 + 100 = 210 of the 250, and a third would need 320, so the last cell
  // wraps. Centres are 110 + 50 = 160 across for the second cell and 50 + 10 + 25 = 85 down for
  // the third.
  EXPECT_EQ(cells[1]->rect().size(), Vector2(100, 50));
  EXPECT_EQ(cells[1]->anchoredPosition(), Vector2(160, -25));
  EXPECT_EQ(cells[2]->anchoredPosition(), Vector2(50, -85));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Counts how often the layout asks it for its sizes.
class CountingElement : public Behaviour, public LayoutElementSource {
 public:
  // Counts one call per layout pass, which lets the test below read the count as a number of
  // passes.
  void CalculateLayoutInputHorizontal() override { ++asked; }
  int asked = 0;
};

class FrameLayoutTest : public UiTest {};

TEST_F(FrameLayoutTest, FramesLayOutOnlyWhatLayoutGroupsAndFittersHold) {
  auto* loose = MakeImage("Loose", {0, 0}, {50, 50})->gameObject()->AddComponent<CountingElement>();
  auto* column = Rect("Column", canvas->transform(), {200, 0}, {100, 300});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  auto* held = Rect("Row", column, {0, 0}, {100, 30})->gameObject()->AddComponent<CountingElement>();
  StepFrames(3);
  // No layout group or fitter holds this image, so frames pass it by.
  EXPECT_EQ(loose->asked, 0);
  EXPECT_EQ(held->asked, 3);
  // The group still places a child added later, and stops once switched off.
  auto* second = Rect("Second", column, {0, 0}, {100, 30});
  Step();
  // It was created at y = 0, so any other value shows that the group placed it.
  EXPECT_NE(second->anchoredPosition().y, 0);
  group->SetEnabled(false);
  StepFrames(2);
  // Three frames plus the single Step make 4; the two frames after switching off add none.
  EXPECT_EQ(held->asked, 4);
  // An explicit update still lays out everything.
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(loose->asked, 1);
}

}  // namespace
}  // namespace Engine
