/*
 * Builds a sample carousel in a test scene, drives it by frames, scrollbar values and touches, and
 * checks which cards exist, where they stand, how a glide ends, which page dot is marked and which
 * card is remembered. The fixture wires the whole object tree, and two helpers read the grid back
 * as card indices and world positions. Glides and the return to a remembered card run over several
 * frames, so those tests step the scene before they look. The last test sets up two plain scroll
 * views instead and needs no manager.
 */
#include "engine/widgets/LoopScrollManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/widgets/SampleLoopScrollManager.h"
#include "engine/widgets/VeskScrollView.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSceneTest.h"

namespace {

using namespace Orvane::LoopScroll;
using EngineCore::UI::LoopHorizontalKivoScrollRect;

// World x runs from 0 to 1000 across the view. With the list at its start, card n is centred at
// 200 * n + 100, so card 2 stands in the middle at x = 500; the expected positions and centre
// indices below rest on this.
class LoopScrollManagerTest : public Engine::UiTest {
 protected:
  // A carousel over the whole 1000-wide screen with cards 200 wide and four page dots.
  SampleLoopScrollManager* MakeCarousel(int count) {
    auto* root = Rect("Carousel", canvas->transform(), {0, 0}, {1000, 300});
    // The root stays inactive while components are added, so the manager's Awake does not run
    // before its fields are filled in.
    root->gameObject()->SetActive(false);
    auto* view = MakeImage("View", {0, 0}, {1000, 300}, root);
    // Pivot at the left edge: the grid's local x is its offset from the view's start.
    view->rectTransform()->SetPivot({0, 0.5f});
    // The view hangs from the middle of the 1000-wide root, so its left edge goes 500 to the left,
    // to world x = 0.
    view->rectTransform()->SetAnchoredPosition({-500, 0});
    auto* content = Rect("Grid", view->transform(), {0, 0}, {0, 300});
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    auto* barImage = MakeImage("Scrollbar", {0, -200}, {1000, 20}, root);
    auto* bar = barImage->gameObject()->AddComponent<Engine::Scrollbar>();
    auto* scroll = view->gameObject()->AddComponent<LoopHorizontalKivoScrollRect>();
    scroll->content = content;
    scroll->horizontalScrollbar = bar;
    // The card template, outside the list.
    auto* card = MakeImage("Card", {0, 0}, {200, 280}, root);
    card->gameObject()->AddComponent<Engine::Button>();
    auto* label =
        Rect("Index", card->transform(), {0, 0}, {200, 50})->gameObject()->AddComponent<Engine::Text>();
    auto* item = card->gameObject()->AddComponent<SampleLoopScrollItem>();
    item->indexText = label;
    item->image = card;
    // The template itself must not show up as a card or take touches.
    card->gameObject()->SetActive(false);
    auto* dots = Rect("Dots", root, {0, -240}, {200, 20});
    // The dots stand at x = -75, -25, 25 and 75. Their number sets the page unit: four dots give 1
    // / 4.
    for (int i = 0; i < 4; ++i)
      Rect(("Dot" + std::to_string(i)).c_str(), dots, {-75.0f + 50 * i, 0}, {20, 20});
    // The marker leaves the dots' parent again, so that only the four dots remain as children
    // there.
    auto* marker = Rect("Marker", dots, {0, 0}, {20, 20});
    marker->SetParent(root, false);
    auto* manager = root->gameObject()->AddComponent<SampleLoopScrollManager>();
    manager->scroll = scroll;
    manager->scrollbar = bar;
    manager->grid = content;
    manager->pageDotRoot = dots;
    manager->pageDot = marker;
    manager->itemPrefab = card->gameObject();
    // Each info gets a sprite of its own, so comparing sprites tells which info a card was filled
    // from.
    for (int i = 0; i < count; ++i)
      manager->infos.push_back({Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4)), i});
    // Everything Awake may read, the infos included, has to be in place by this line.
    root->gameObject()->SetActive(true);
    return manager;
  }
  // Gives the indices in child order, which the tests expect to be left to right. Inactive
  // children are passed over, as they show no card; each active child must carry a LoopScrollItem.
  static std::vector<int> Visible(LoopScrollManager* manager) {
    std::vector<int> out;
    for (auto* child : manager->grid->children())
      if (child->gameObject()->activeSelf()) out.push_back(child->GetComponent<LoopScrollItem>()->index);
    return out;
  }
  // Gives the world x of the card's centre, or NAN if no active card has that index. NAN fails
  // both the near and the less-than checks, so a missing card cannot pass.
  static float CardX(LoopScrollManager* manager, int index) {
    for (auto* child : manager->grid->children())
      if (child->gameObject()->activeSelf() && child->GetComponent<LoopScrollItem>()->index == index)
        return child->position().x;
    return NAN;
  }
};

// Cards are needed up to x = 1000 + 150 = 1150. Card 5 begins at 1000 and is made; card 6 would
// begin at 1200 and is not.
TEST_F(LoopScrollManagerTest, BuildsTheCardsNearTheViewWithTheirIndex) {
  auto* manager = MakeCarousel(12);
  Step();
  // 1000 wide with cards made 150 before the edge: six cards.
  EXPECT_EQ(Visible(manager), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  auto* third = manager->grid->GetChild(2);
  EXPECT_EQ(third->Find("Index")->GetComponent<Engine::Text>()->text(), "2");
  EXPECT_EQ(third->GetComponent<Engine::Image>()->sprite(), manager->infos[2].sprite);
  EXPECT_FLOAT_EQ(manager->pageUnit, 0.25f);
  EXPECT_EQ(SampleLoopScrollManager::Instance(), manager);
}

TEST_F(LoopScrollManagerTest, CardsAreRecycledAsTheViewMoves) {
  auto* manager = MakeCarousel(12);
  Step();
  manager->scrollbar->SetValue(1);
  auto visible = Visible(manager);
  ASSERT_FALSE(visible.empty());
  EXPECT_EQ(visible.back(), 11);
  // Five cards fill the view; a limit of eight leaves room for those made ahead, yet is well below
  // the twelve in the list.
  EXPECT_LE(visible.size(), 8u);
  EXPECT_NEAR(CardX(manager, 11), 900, 1e-3);  // the last card ends at the view's right edge
  manager->scrollbar->SetValue(0);
  EXPECT_EQ(Visible(manager).front(), 0);
  EXPECT_NEAR(CardX(manager, 0), 100, 1e-3);
  EXPECT_LE(manager->grid->childCount(), 10);  // copies are reused
}

// Card 2 is in the middle at the start. Three changes to the right end on card 5 although
// AutoDragCount is 2, and three to the left lead back to card 2.
TEST_F(LoopScrollManagerTest, ARightGlideEndsAtTheThirdCentreChangeAndRefusesSecondPresses) {
  auto* manager = MakeCarousel(12);
  StepFrames(3);
  manager->OnClickRight();
  EXPECT_FALSE(manager->enableClick);
  Step();
  float before = manager->scrollbar->value();
  manager->OnClickRight();  // refused while gliding
  StepFrames(40);
  EXPECT_TRUE(manager->enableClick);
  EXPECT_EQ(manager->centerCount, 0);
  // The first look comes after the first step: cards 3, 4 and 5 passed the middle.
  EXPECT_EQ(manager->currentCenterIndex, 5);
  // A value strictly between the old one and 1 shows that the count of centre changes ended the
  // glide, not the end of the list.
  EXPECT_GT(manager->scrollbar->value(), before);
  EXPECT_LT(manager->scrollbar->value(), 1);
  // Left glides back the same way.
  manager->OnClickLeft();
  StepFrames(40);
  EXPECT_TRUE(manager->enableClick);
  EXPECT_EQ(manager->currentCenterIndex, 2);  // 4, 3 and 2 on the way back
}

TEST_F(LoopScrollManagerTest, AGlideAlsoEndsAtTheEndOfTheList) {
  auto* manager = MakeCarousel(5);
  StepFrames(3);
  // Five cards can never give 100 centre changes, so only reaching the end can finish this glide.
  manager->AutoDragCount = 100;
  manager->OnClickRight();
  StepFrames(40);
  EXPECT_TRUE(manager->enableClick);
  EXPECT_FLOAT_EQ(manager->scrollbar->value(), 1);
}

TEST_F(LoopScrollManagerTest, PageDotFollowsTheScrollbar) {
  auto* manager = MakeCarousel(12);
  Step();
  struct Case {
    float value;
    int dot;
  };
  // With a unit of 0.25 each dot covers a quarter that includes its upper end: 0.5 still belongs
  // to dot 1, while 0.51 goes to dot 2.
  for (auto [value, dot] :
       {Case{0, 0}, Case{0.1f, 0}, Case{0.3f, 1}, Case{0.5f, 1}, Case{0.51f, 2}, Case{1, 3}}) {
    manager->scrollbar->SetValue(value);
    manager->DisplayDot();
    EXPECT_EQ(manager->pageDot->localPosition(), manager->pageDotBGs[dot]->localPosition()) << value;
  }
}

TEST_F(LoopScrollManagerTest, TheRememberedCardComesBackToTheMiddle) {
  struct Case {
    int previous;
    bool moved;
  };
  // Cards 1 and 2 are on the first screen, so the list stays at its start. Card 7 would begin at x
  // = 1500 and has to be brought within half a card of 500.
  for (auto [previous, moved] : {Case{1, false}, Case{2, false}, Case{7, true}}) {
    // The index must be set before the carousel is built, since building is when it is used.
    LoopScrollManager::ApplyPreviousIndex(previous);
    auto* manager = MakeCarousel(12);
    StepFrames(4);
    if (moved) {
      EXPECT_LT(std::fabs(CardX(manager, 7) - 500), 100) << previous;
    } else {
      EXPECT_FLOAT_EQ(manager->scrollbar->value(), 0) << previous;
    }
    Engine::Destroy(manager->gameObject());
    Step();
  }
}

TEST_F(LoopScrollManagerTest, TappingACardRemembersIt) {
  MakeCarousel(12);
  Step();
  // The capture has to exist before the tap to see the line that the tap writes.
  Engine::LogCapture log;
  Engine::Input::TouchDown(0, {300, 250});  // card 1 spans 200 to 400
  Engine::Input::TouchUp(0);
  StepFrames(2);
  EXPECT_EQ(*LoopScrollManager::PreviousIndex, 1);
  EXPECT_TRUE(log.Contains("ClickButton : 1"));
  LoopScrollManager::ResetPreviousIndex();
  EXPECT_EQ(*LoopScrollManager::PreviousIndex, -1);
}

// Scrolling is switched by comparing the item count with the apply count: 3 against 7 turns it off
// and 20 turns it on; in the vertical list 10 against 4 turns it on and 2 turns it off.
TEST_F(LoopScrollManagerTest, VeskViewsScrollOnlyWithEnoughItems) {
  auto* view = MakeImage("List", {0, 0}, {600, 200});
  view->gameObject()->SetActive(false);
  auto* content = Rect("Content", view->transform(), {0, 0}, {0, 200});
  content->SetAnchorMin({0, 0.5f});
  content->SetAnchorMax({0, 0.5f});
  content->SetPivot({0, 0.5f});
  auto* cell = Rect("Cell", canvas->transform(), {0, 0}, {100, 100});
  cell->gameObject()->SetActive(false);
  auto* list = view->gameObject()->AddComponent<EngineCore::UI::VeskHorizontalScrollView>();
  list->content = content;
  list->prefabSource = cell->gameObject();
  list->horizontalApplyCount = 7;
  list->totalCount = 3;
  view->gameObject()->SetActive(true);
  Step();
  EXPECT_EQ(list->itemTypeEnd(), 3);
  list->HorizontalApplyScrollBar();
  EXPECT_FALSE(list->horizontal);
  list->SetScrollViewCount(20);
  list->HorizontalApplyScrollBar();
  EXPECT_TRUE(list->horizontal);
  EXPECT_EQ(list->itemTypeStart(), 0);
  // The list jumps so that item 10 becomes the first one made.
  list->OnRrill(10);
  EXPECT_EQ(list->itemTypeStart(), 10);

  auto* vview = MakeImage("VList", {0, 0}, {200, 300});
  auto* vcontent = Rect("Content", vview->transform(), {0, 0}, {200, 0});
  auto* vlist = vview->gameObject()->AddComponent<EngineCore::UI::VeskVerticalScrollView>();
  vlist->content = vcontent;
  vlist->prefabSource = cell->gameObject();
  vlist->verticalApplyCount = 4;
  vlist->SetScrollViewCount(10);
  EXPECT_EQ(vlist->itemTypeEnd(), 0);  // the count alone does not refill
  vlist->VerticalApplyScrollBar();
  EXPECT_TRUE(vlist->vertical);
  vlist->SetScrollViewCount(2);
  vlist->VerticalApplyScrollBar();
  EXPECT_FALSE(vlist->vertical);
}

}  // namespace
