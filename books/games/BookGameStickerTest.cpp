/*
 * Plays the sticker game on a page built by hand, using simulated drags, and checks what it shows,
 * counts and records. BuildGame supplies the page's objects, StartSticker brings the game to its
 * idle state under a fixed random seed, and DropAt performs one drag and waits for it to settle.
 * The tests take the blank to aim at from Remaining(), because the shuffle decides which sticker
 * comes next. Balloon choice and placement are tested apart, as plain calculations that need no
 * page.
 */
#include "books/games/BookGameSticker.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "books/games/BookGameBookTest.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

namespace VeskBook2::Game {
namespace {

using Testing::Child;
using Testing::Clip;
using Testing::ScreenOf;
using Testing::StepUntil;

// Shared by BuildGame and the drags: ScreenOf turns this same point into the place to press, so a
// change here moves the button and the finger together.
constexpr Engine::Vector3 kButton{0, -250, 0};
// The index of a blank is also its child index under Blanks and Slots and its index in keywords,
// so one value from Remaining() serves for them all.
const Engine::Vector3 kBlanks[] = {{-600, 200, 0}, {0, 200, 0}, {600, 200, 0}};

// A sticker page: three blanks with their slots, the button, the templates and effects.
class BookGameStickerTest : public Testing::GameBookTest {
 protected:
  BookGame* BuildGame(Engine::GameObject* page) override {
    auto* holder = Child("StickerGame", page->transform(), {}, {2048, 1152});
    auto* layer = Child("StickerLayer", holder->transform(), {}, {2048, 1152});
    // Hidden from the start: StartSticker takes the layer becoming active as one of the signs that
    // the game is ready for drags.
    layer->SetActive(false);
    layer->AddComponent<Engine::Animator>();
    auto* prefab = layer->AddComponent<BookGameStickerPrefab>();
    prefab->blankParent = Child("Blanks", layer->transform());
    prefab->stickerParent = Child("Slots", layer->transform());
    for (auto at : kBlanks) {
      Child("Blank", prefab->blankParent->transform(), at, {200, 200})->AddComponent<Engine::Image>();
      Child("Slot", prefab->stickerParent->transform(), at, {200, 200})
          ->AddComponent<Engine::Image>()
          ->raycastTarget = false;
    }
    prefab->stickerButton = Child("StickerButton", layer->transform(), kButton, {200, 200});
    prefab->stickerButton->AddComponent<Engine::Image>();
    prefab->stickerObj = Child("Sticker", layer->transform());
    prefab->stickerObj->AddComponent<Engine::Image>()->raycastTarget = false;
    prefab->stickerObj->AddComponent<Engine::Animator>();
    prefab->stickerObj->SetActive(false);
    prefab->tutorialHandPrefab = Child("Hand", layer->transform());
    prefab->tutorialHandPrefab->AddComponent<Engine::Animator>();
    prefab->tutorialHandPrefab->SetActive(false);
    // The order decides the index in textBalloonPrefabs, and the names count too: a test below
    // recognises the balloon by the start of its name.
    const char* names[] = {"BigDown", "BigUp", "SmallDown", "SmallUp"};
    for (int i = 0; i < 4; ++i) {
      auto* balloon = Child(names[i], layer->transform());
      Child("Text", balloon->transform())->AddComponent<Engine::Text>();
      balloon->SetActive(false);
      prefab->textBalloonPrefabs[i] = balloon;
    }
    prefab->dragFX = Child("DragFX", layer->transform());
    prefab->dragFX->AddComponent<Engine::ParticleSystem>();
    prefab->dropFX = Child("DropFX", layer->transform());
    prefab->dropFX->AddComponent<Engine::ParticleSystem>();
    auto* game = page->AddComponent<BookGameSticker>();
    game->touchBlockObject = layer;
    game->stickerGameObject = holder;
    game->stickerSprite = {nullptr, nullptr, nullptr};
    // With lengths 3, 6 and 3, "rabbit" is the one word longer than five letters, so a full round
    // meets both balloon sizes.
    game->keywords = {"cat", "rabbit", "dog"};
    game->keywordSounds = {Clip("cat", 0.5f), Clip("rabbit", 0.5f), Clip("dog", 0.5f)};
    game->answerSound = Clip("answer", 0.2f);
    game->wrongSound = Clip("wrong", 0.2f);
    game->narrationSound = Clip("narration", 1);
    game->buttonSound = Clip("button", 0.2f);
    return game;
  }
  // Looks the game up afresh, inactive objects included. The page comes into being during the
  // test, so waits must allow for null before they read the state.
  static BookGameSticker* Game() { return Engine::FindObjectOfType<BookGameSticker>(true); }
  void StartSticker(int seed, bool lessonTuto) {
    Open();
    B()->SetLessonTuto(lessonTuto);
    // Seeded after Open() and just before the page turn, so that random numbers drawn while the
    // book opens cannot shift the sequence the game receives.
    Engine::Random::InitState(seed);
    TurnToGamePage();
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->State() == BookGameSticker::StickerState::Idle &&
                                      !Game()->IsTutorialRunning() && Game()->TouchBlock()->activeSelf(); }));
  }
  // Drags a sticker from the button to `to` and waits until it has settled.
  void DropAt(Engine::Vector3 to) {
    ActivityTest::Drag(ScreenOf(kButton), ScreenOf(to));
    ASSERT_TRUE(StepUntil([] { return !Game()->IsMoving(); }, 5));
  }
};

TEST(BookGameStickerBalloons, SizeAndPlacementFollowTheKeywordAndTheSlot) {
  using B = BookGameSticker::StickerBalloon;
  struct Size {
    size_t length;
    bool up;
    B expected;
  };
  // The second argument is the longest length that still counts as small: 5 letters against 5 stay
  // small, 6 become big. The flag then picks between the up and down form.
  for (auto [length, up, expected] :
       {Size{5, true, B::SmallUp}, Size{5, false, B::SmallDown}, Size{6, true, B::BigUp}, Size{6, false, B::BigDown}})
    EXPECT_EQ(BookGameSticker::BalloonFor(length, 5, up), expected) << length;
  struct Place {
    bool up;
    float page, slot, expected;
  };
  // 576 is half the page height of 1152 and 100 half a slot of 200. There the result is 100 + 80 =
  // 180; for page 300 it is 300 - 80 = 220, and for page 150 it is 150 - 80 = 70. Passing false
  // for `up` just turns the sign.
  for (auto [up, page, slot, expected] : {Place{true, 576, 100, 180}, Place{false, 576, 100, -180},
                                          // Near the page's edge the balloon is kept inside it.
                                          Place{true, 300, 100, 220}, Place{false, 300, 100, -220},
                                          // A slot nearly as high as the page: inside the slot.
                                          Place{true, 150, 100, 70}, Place{false, 150, 100, -70}})
    EXPECT_FLOAT_EQ(BookGameSticker::BalloonY(up, page, slot, 80), expected) << up << " " << page;
}

// The stickers come in a random order, each the first of the reshuffled rest; each right drop
// fills its blank, shows a balloon and is recorded; the last one starts the narration.
TEST_F(BookGameStickerTest, StickersFillTheirBlanksThenThePageIsRead) {
  StartSticker(21, true);
  auto* game = Game();
  EXPECT_FALSE(Sentence()->gameObject()->activeSelf()) << "sticker pages hide their texts";
  EXPECT_EQ(PagesOpened(2), 0);
  auto* prefab = game->Prefab();
  std::vector<int> order;
  // The bound on order.size() ends the loop even if a right drop should fail to take its sticker
  // off Remaining().
  while (!game->Remaining().empty() && order.size() < 3) {
    int index = game->Remaining().front();
    order.push_back(index);
    DropAt(kBlanks[index]);
    EXPECT_FALSE(prefab->BlankParent()->transform()->GetChild(index)->gameObject()->activeSelf());
    auto* slot = prefab->StickerParent()->transform()->GetChild(index)->GetComponent<Engine::Image>();
    EXPECT_EQ(slot->color(), Engine::Color::white());
    ASSERT_TRUE(game->Balloon());
    EXPECT_EQ(game->Balloon()->transform()->parent(), slot->transform());
    bool big = game->keywords[index].size() > 5;
    EXPECT_EQ(game->Balloon()->name().find(big ? "BigDown" : "SmallDown"), 0u) << game->Balloon()->name();
    // Measured from the slot, the balloon's parent. The blanks lie in the upper half at y = 200,
    // so it hangs below, at the same -180 as in the placement test.
    EXPECT_FLOAT_EQ(game->Balloon()->transform()->localPosition().y, -180);
    EXPECT_EQ(game->Balloon()->GetComponentInChildren<Engine::Text>()->text(), game->keywords[index]);
    EXPECT_EQ(game->PlacedCount(), static_cast<int>(order.size()));
  }
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
  auto records = GameRecords("Sticker");
  ASSERT_EQ(records.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // The count is taken after the drop, so the first right drop is recorded as 1, not 0.
    EXPECT_EQ(records[i]["count"], i + 1);
    EXPECT_EQ(records[i]["isCorrect"], true);
    EXPECT_EQ(records[i]["pageOpened"], 2);
  }
  // No further drag starts; the narration follows the last keyword sound by about 1 s.
  EXPECT_EQ(game->State(), BookGameSticker::StickerState::Play);
  StepSeconds(1.2f);
  EXPECT_TRUE(B()->isGame);
  ASSERT_TRUE(StepUntil([] { return !B()->isGame; }, 2));
  // The page counts as opened once the game is over, not when it is turned to; the same query gave
  // 0 at the start.
  EXPECT_EQ(PagesOpened(2), 1);
  EXPECT_TRUE(Sentence()->gameObject()->activeSelf());
  EXPECT_FALSE(game->stickerGameObject->activeSelf());
}

// 100 units from the blank is wrong (the sticker goes back and the drop is recorded), 99 right.
TEST_F(BookGameStickerTest, DropWithinNinetyNineUnitsIsRight) {
  StartSticker(2, true);
  auto* game = Game();
  int index = game->Remaining().front();
  // Moved along x alone, so that the distance from the blank equals the offset: 100 here and 99
  // below lie on the two sides of the limit.
  DropAt(kBlanks[index] + Engine::Vector3{100, 0, 0});
  EXPECT_FALSE(game->Sticker());
  EXPECT_EQ(game->PlacedCount(), 0);
  EXPECT_EQ(game->State(), BookGameSticker::StickerState::Idle);
  EXPECT_EQ(game->Remaining().front(), index) << "the same sticker comes again";
  DropAt(kBlanks[index] + Engine::Vector3{99, 0, 0});
  EXPECT_EQ(game->PlacedCount(), 1);
  auto records = GameRecords("Sticker");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["isCorrect"], false);
  EXPECT_EQ(records[0]["count"], 0);
  EXPECT_EQ(records[1]["isCorrect"], true);
  EXPECT_EQ(records[1]["count"], 1);
  // A drag that does not start on the button moves nothing.
  ActivityTest::Drag(ScreenOf({-300, -250, 0}), ScreenOf(kBlanks[game->Remaining().front()]));
  // The press at x = -300 was well outside the button, whose left edge is at -100, so the one
  // sticker placed before is still the whole count.
  EXPECT_EQ(game->PlacedCount(), 1);
  EXPECT_EQ(game->State(), BookGameSticker::StickerState::Idle);
}

// The first-time tutorial carries a sticker to its blank; the first three idle hints speak the
// instruction and refuse drags meanwhile, the fourth only animates the button for 2 s.
TEST_F(BookGameStickerTest, TutorialThenSpokenAndSilentHints) {
  // StartSticker would wait until the tutorial is over; this test has to catch it running, so it
  // opens the book itself.
  Open();
  Engine::Random::InitState(8);
  TurnToGamePage();
  ASSERT_TRUE(StepUntil([] { return Game() && Game()->IsTutorialRunning(); }, 5));
  auto* game = Game();
  ASSERT_TRUE(StepUntil([] { return !Game()->IsTutorialRunning(); }, 10));
  EXPECT_EQ(game->State(), BookGameSticker::StickerState::Idle);
  for (int hint = 1; hint <= 4; ++hint) {
    ASSERT_TRUE(StepUntil([&] { return game->AffordanceHints() == hint; }, 9)) << hint;
    // The state tells the two kinds of hint apart: Play while the instruction is spoken, Idle
    // while the button merely moves.
    bool spoken = game->State() == BookGameSticker::StickerState::Play;
    EXPECT_EQ(spoken, hint <= 3) << hint;
    if (spoken) {
      ActivityTest::Drag(ScreenOf(kButton), ScreenOf(kBlanks[0]));
      EXPECT_FALSE(game->Sticker()) << "drags are refused while the hint speaks";
      EXPECT_EQ(game->PlacedCount(), 0);
    }
    // Adds up frame times until the next hint may come; the limit of 5 stops the loop if
    // HintReady() stays false.
    float quiet = 0;
    while (!game->HintReady()) {
      Step();
      quiet += ActivityTest::kFrame;
      ASSERT_LT(quiet, 5);
    }
    if (!spoken) {
      EXPECT_NEAR(quiet, 2, 0.25f);
    }
  }
}

}  // namespace
}  // namespace VeskBook2::Game

namespace VeskBook2::Game {
namespace {

// Leaving the page hides the sticker layer and its balloon; coming back starts afresh.
TEST_F(BookGameStickerTest, ResetHidesTheLayerAndTheNextStartIsFresh) {
  StartSticker(13, true);
  auto* game = Game();
  DropAt(kBlanks[game->Remaining().front()]);
  ASSERT_EQ(game->PlacedCount(), 1);
  // A Ref turns false once its object is destroyed, so it can be asked after the reset, where a
  // plain pointer would dangle.
  Engine::Ref<Engine::GameObject> balloon = game->Balloon();
  ASSERT_TRUE(balloon);
  game->ResetGame();
  // Leaves time for a destruction that is put off to the end of the frame before the balloon is
  // looked for.
  StepFrames(2);
  EXPECT_FALSE(game->TouchBlock()->activeSelf());
  EXPECT_FALSE(balloon);
  EXPECT_EQ(game->PlacedCount(), 0);
  EXPECT_FALSE(game->AbleInit());
  game->StartGame();
  ASSERT_TRUE(StepUntil([&] { return game->TouchBlock()->activeSelf(); }, 2));
  EXPECT_EQ(game->Remaining().size(), 3u);
  // The blank filled before the reset was hidden by its sticker, so it has to be shown again along
  // with the other two.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(game->Prefab()->BlankParent()->transform()->GetChild(i)->gameObject()->activeSelf()) << i;
  EXPECT_FALSE(game->IsTutorialRunning()) << "the tutorial runs once per page";
}

}  // namespace
}  // namespace VeskBook2::Game
