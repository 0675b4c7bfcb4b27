/*
 * Checks the snap scroller, the scroll view that reports drags and the level pager on a test
 * canvas. Where the exact position or last pointer movement matters, the tests call the drag
 * handlers directly with made-up pointer data; the flick and the drag report go through touch
 * input instead, so event delivery is covered too. Glides and moves advance in Update, so a
 * resting position can be read only after enough time has been stepped.
 */
#include "dashboard/widgets/Pagination.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "dashboard/widgets/ScrollingDashboardLevel.h"
#include "dashboard/widgets/SnapScroller.h"

#include <gtest/gtest.h>

#include "dashboard/widgets/WidgetTest.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {
namespace {

using Engine::Input;
using Engine::Vector2;

class ScrollPagingTest : public WidgetTest {
 protected:
  // A 400 × 200 horizontal scroll view of `pages` pages with page dots, placed under the canvas.
  SnapScroller* MakeScroller(int pages) {
    auto* holder = Rect("Holder", canvas->transform(), {0, 0}, {400, 200});
    auto* rt = Rect("Scroller", nullptr, {0, 0}, {400, 200});
    // The object stays inactive while it is put together, because SnapScroller::Awake looks up the
    // ScrollRect and sizes its page list from itemCount.
    rt->gameObject()->SetActive(false);
    scroll = rt->gameObject()->AddComponent<Engine::ScrollRect>();
    MakeImage("Hit", {0, 0}, {400, 200}, rt);
    auto* content = Rect("Content", rt, {0, 0}, {400, 200});
    // Both x anchors are 0, so sizeDelta.x is the content's width itself, the value the snap
    // scroller sets to page count times view width.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({400, 0});
    scroll->content = Engine::Ref<Engine::RectTransform>(content);
    scroll->vertical = false;
    // Without inertia the scroll view does not drift on after a drag, so only the glide moves it.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    auto* snap = rt->gameObject()->AddComponent<SnapScroller>();
    snap->itemCount = pages;
    auto* dots = rt->gameObject()->AddComponent<Pagination>();
    for (int i = 0; i < pages; ++i)
      dots->toggles.push_back(
          Rect("Dot", rt, {0, 0}, {10, 10})->gameObject()->AddComponent<Engine::Toggle>());
    snap->pagination = dots;
    rt->gameObject()->SetActive(true);
    // Reparenting comes after activation on purpose: it triggers OnTransformParentChanged, which
    // spaces the pages and widens the content. Without it the positions would all stay 0, as Awake
    // leaves them.
    rt->SetParent(holder, false);
    snap->IndexChanged.AddListener([this](int i) { changed.push_back(i); });
    return snap;
  }
  // Ends a drag at the current position with the last frame's pointer movement.
  void EndDrag(SnapScroller* snap, float lastDelta) {
    Engine::PointerEventData e(nullptr);
    e.delta = {lastDelta, 0};
    snap->OnEndDrag(e);
  }
  void BeginDrag(SnapScroller* snap) {
    Engine::PointerEventData e(nullptr);
    snap->OnBeginDrag(e);
  }
  // Longer than the 0.3 second glide, with room for the further frame in which the page is
  // reported.
  void Settle() { StepSeconds(0.5f); }
  Engine::ScrollRect* scroll = nullptr;
  std::vector<int> changed;
};

TEST_F(ScrollPagingTest, FivePagesSnapToTheNearestOrFollowAQuickSwipe) {
  auto* snap = MakeScroller(5);
  EXPECT_EQ(snap->ItemPositions(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  EXPECT_FLOAT_EQ(snap->NormalizedItemHalfWidth(), 0.125f);
  EXPECT_FLOAT_EQ(scroll->content->sizeDelta().x, 2000);

  struct Case {
    float dragTo, lastDelta;
    int page;
  };
  // Pages lie 0.25 apart and a swipe counts only below 0.125 of travel. 0.55 and 0.45 moved 0.05,
  // so the swipe turns one page from page 2. 0.6 has no swipe and falls back to page 2; at 0.7 a
  // movement of 1 is below the minimum of 5, so the nearest page, 3, wins. 0.8 moved 0.3, so its
  // swipe is ignored and it rests on 3, not 4.
  for (auto [dragTo, lastDelta, page] :
       {Case{0.55f, -20, 3}, Case{0.45f, 20, 1}, Case{0.6f, 0, 2}, Case{0.7f, -1, 3}, Case{0.8f, -20, 3}}) {
    scroll->SetHorizontalNormalizedPosition(0.5f);  // resting on page 2
    Step();
    BeginDrag(snap);
    scroll->SetHorizontalNormalizedPosition(dragTo);
    changed.clear();
    EndDrag(snap, lastDelta);
    Settle();
    EXPECT_EQ(snap->TargetItemIndex(), page) << dragTo;
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), page * 0.25f, 1e-4) << dragTo;
    EXPECT_EQ(changed, std::vector<int>{page}) << dragTo;
    EXPECT_TRUE(snap->pagination->toggles[static_cast<std::size_t>(page)]->isOn());
  }
}

TEST_F(ScrollPagingTest, PageButtonsStopAtTheEndsAndStillReport) {
  auto* snap = MakeScroller(3);
  // The target changes at once, so two calls without a frame between them add up to page 2, and
  // their shared glide reports once.
  snap->GoToNextPage();
  snap->GoToNextPage();
  Settle();
  snap->GoToNextPage();  // on the last page: glides to it again
  Settle();
  EXPECT_EQ(changed, (std::vector<int>{2, 2}));
  snap->GoToPreviousPage();
  // The glide takes its duration; the event follows once the page is reached.
  StepSeconds(0.15f);
  EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.5f);
  EXPECT_TRUE(snap->IsLerping());
  Settle();
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4);
  EXPECT_EQ(changed.back(), 1);
}

TEST_F(ScrollPagingTest, AFingerFlickTurnsOnePage) {
  auto* snap = MakeScroller(5);
  Step();
  Input::TouchDown(0, Screen({100, 0}));
  Step();
  // The finger travels at most 84 units, about 0.05 of the 1600 the content can scroll. The
  // nearest page is therefore still 0, and only the swipe rule can lead to page 1.
  for (int i = 1; i <= 6; ++i) {
    Input::TouchMove(0, Screen({100.0f - 12 * i, 0}));
    Step();
  }
  // The finger still moves in the frame it lifts.
  Input::TouchMove(0, Screen({100.0f - 12 * 7, 0}));
  Input::TouchUp(0);
  Step();
  Settle();
  EXPECT_EQ(snap->TargetItemIndex(), 1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.25f, 1e-4);
}

TEST_F(ScrollPagingTest, OnePageRestsOnIt) {
  auto* snap = MakeScroller(1);
  EXPECT_EQ(snap->ItemPositions(), std::vector<float>{0});
  BeginDrag(snap);
  // With one page the half width is 0, so no travel is below it and the swipe is ignored; the
  // scroller glides to page 0 and reports it. GoToNextPage is clamped to 0 and reports it again.
  EndDrag(snap, -20);
  Settle();
  snap->GoToNextPage();
  Settle();
  EXPECT_EQ(snap->TargetItemIndex(), 0);
  // NaN does not equal itself, so this fails if spacing a single page ever divides zero by zero.
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), scroll->horizontalNormalizedPosition());  // a number
  EXPECT_EQ(changed, (std::vector<int>{0, 0}));
}

TEST_F(ScrollPagingTest, ADragViewReportsItsDrags) {
  auto* rt = Rect("List", canvas->transform(), {0, 0}, {300, 300});
  rt->gameObject()->SetActive(false);
  auto* list = rt->gameObject()->AddComponent<ScrollRectWithEvents>();
  MakeImage("Hit", {0, 0}, {300, 300}, rt);
  auto* content = Rect("Content", rt, {0, 0}, {300, 900});
  list->content = Engine::Ref<Engine::RectTransform>(content);
  list->horizontal = false;
  rt->gameObject()->SetActive(true);
  std::vector<std::string> events;
  // The handlers record the flag as it is during the event: already set at the start, already
  // cleared at the end.
  list->AddBeginDrag([&] { events.push_back(list->IsBeingDragged() ? "begin dragging" : "begin"); });
  list->AddEndDrag([&] { events.push_back(list->IsBeingDragged() ? "end dragging" : "end"); });
  Input::TouchDown(0, Screen({0, 0}));
  Step();
  for (int i = 1; i <= 4; ++i) {
    Input::TouchMove(0, Screen({0, 15.0f * i}));
    Step();
  }
  EXPECT_TRUE(list->IsBeingDragged());
  Input::TouchUp(0);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"begin dragging", "end"}));
  EXPECT_GT(content->anchoredPosition().y, 0);  // the scroll view's own drag ran too
}

TEST_F(ScrollPagingTest, TheLevelPagerMovesOnePanelPerSwipeWithinItsLevels) {
  auto* rt = Rect("Levels", canvas->transform(), {0, 0}, {300, 200});
  auto* pager = rt->gameObject()->AddComponent<ScrollingDashboardLevel>();
  pager->content = Rect("Row", rt, {0, 0}, {1500, 200});
  pager->layoutGroup = pager->content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  // The panel keeps its own width of 280, so one swipe moves the row by 280 + 20 = 300.
  pager->layoutGroup->spacing = 20;
  pager->layoutGroup->childControlWidth = false;
  pager->layoutGroup->childForceExpandWidth = false;
  pager->levelObj = Rect("Level", pager->content, {0, 0}, {280, 200});
  // This frame runs Start, which reads the spacing; without it a swipe would move the row by 280
  // only.
  Step();
  auto swipe = [&](float fromX, float toX) {
    Engine::PointerEventData e(nullptr);
    e.position = {fromX, 0};
    pager->OnBeginDrag(e);
    e.position = {toX, 0};
    pager->OnEndDrag(e);
    StepSeconds(0.3f);
  };
  swipe(200, 100);  // right to left: the next level
  EXPECT_EQ(pager->LevelIndex(), 2);
  EXPECT_NEAR(pager->content->localPosition().x, -300, 1e-3);
  // From level 2 three of the five swipes count and two are ignored: -300 - 3 * 300 = -1200.
  for (int i = 0; i < 5; ++i) swipe(200, 100);
  EXPECT_EQ(pager->LevelIndex(), 5);  // level 5 of 5 ignores further left swipes
  EXPECT_NEAR(pager->content->localPosition().x, -1200, 1e-3);
  for (int i = 0; i < 6; ++i) swipe(100, 200);
  EXPECT_EQ(pager->LevelIndex(), 1);  // and level 1 right swipes
  EXPECT_NEAR(pager->content->localPosition().x, 0, 1e-3);

  // A second swipe halfway through a move goes on from that move's end, so the row rests on a panel.
  Engine::PointerEventData e(nullptr);
  e.position = {200, 0};
  pager->OnBeginDrag(e);
  e.position = {100, 0};
  pager->OnEndDrag(e);
  // Half of the 0.2 second move, so the row is near -150. The next swipe must aim at -300 - 300 =
  // -600; counted from the row's current place it would end near -450, between two panels.
  StepSeconds(0.1f);
  const float halfway = pager->content->localPosition().x;
  EXPECT_LT(halfway, -30);
  EXPECT_GT(halfway, -270);
  swipe(200, 100);
  EXPECT_EQ(pager->LevelIndex(), 3);
  EXPECT_NEAR(pager->content->localPosition().x, -600, 1e-3);
}

}  // namespace
}  // namespace VazDashboard
