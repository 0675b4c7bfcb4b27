/*
 * Drives the stamp game on a built page with screen taps and stepped time, then checks its public
 * state, its slots and the recorded prints. StartStamp must come first, as it opens the book,
 * fixes the random seed and waits for play. TakeStamp then has to precede Print, because a tap on
 * the frame does nothing until the stamp is taken. The colour draw is tested alone, without a
 * page.
 */
#include "books/games/BookGameStamp.h"

#include <set>

#include <nlohmann/json.hpp>

#include "books/games/BookGameBookTest.h"
#include "platform/anim/Animator.h"

namespace VeskBook2::Game {
namespace {

using Testing::Child;
using Testing::Clip;
using Testing::ScreenOf;
using Testing::StepUntil;

// The same point places the button and is tapped by TakeStamp. Its centre at 400 lies above the
// frame, whose top edge is at 350, so that tap cannot land on the frame.
constexpr Engine::Vector3 kButton{0, 400, 0};

// A stamp page: the frame with four slots, the button, two tutorial phases and the reminder.
class BookGameStampTest : public Testing::GameBookTest {
 protected:
  BookGame* BuildGame(Engine::GameObject* page) override {
    auto* layer = Child("StampLayer", page->transform(), {}, {2048, 1152});
    auto* frame = Child("frame", layer->transform(), {}, {1600, 700});
    frame->AddComponent<Engine::Image>();
    for (int i = 0; i < 4; ++i) {
      auto* slot = Child("Slot", frame->transform());
      // Stamp has to be child 0 and Tap child 1, since the tests read the colour and the tap
      // effect by index. The stamp image takes no raycasts, so a tap on an earlier print still
      // reaches the frame.
      Child("Stamp", slot->transform())->AddComponent<Engine::Image>()->raycastTarget = false;
      Child("Tap", slot->transform())->SetActive(false);
    }
    auto* holder = Child("ButtonHolder", layer->transform());
    auto* button = Child("StampButton", holder->transform(), kButton, {150, 150});
    button->AddComponent<Engine::Image>();
    button->AddComponent<Engine::Button>();
    // Starts hidden so that finding it active later proves that the opening showed it.
    button->SetActive(false);
    auto* tutorial = Child("Tutorial", layer->transform());
    auto* phase1 = Child("Phase1", tutorial->transform());
    Child("Anim", phase1->transform())->AddComponent<Engine::Animator>();
    auto* phase2 = Child("Phase2", tutorial->transform());
    Child("Back", phase2->transform());
    Child("Anim", phase2->transform())->AddComponent<Engine::Animator>();
    phase1->SetActive(false);
    phase2->SetActive(false);
    auto* reminder = Child("Reminder", layer->transform());
    Child("Anim", reminder->transform())->AddComponent<Engine::Animator>();
    reminder->SetActive(false);
    auto* game = page->AddComponent<BookGameStamp>();
    game->touchBlockObject = layer;
    // Null sprites are enough here: the tests look at place, scale and colour, not at the picture.
    game->stamps = {nullptr, nullptr, nullptr};
    // Only the last colour has blue in it, so a print with a blue channel of 0 proves that the
    // last one was not drawn.
    game->stampColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    game->appearAudio = Clip("appear", 0.3f);
    game->narrAudio = Clip("narr", 0.5f);
    game->effectTapAudio = Clip("tap", 0.2f);
    game->stampAudios = {Clip("s0", 0.2f), Clip("s1", 0.2f), Clip("s2", 0.2f)};
    return game;
  }
  static BookGameStamp* Game() { return Engine::FindObjectOfType<BookGameStamp>(true); }
  // Opens the book, reads page 1 and waits until the game on page 2 plays.
  void StartStamp(int seed, bool lessonTuto = false) {
    Open();
    B()->SetLessonTuto(lessonTuto);
    // Seeded before the page turn, so the random draws of the game that follows repeat from run to
    // run.
    Engine::Random::InitState(seed);
    TurnToGamePage();
    // ASSERT_TRUE returns without a value, so this helper has to stay void.
    ASSERT_TRUE(StepUntil([] { return Game() && Game()->IsPlaying(); }, 20));
  }
  void Print(Engine::Vector3 at) { ActivityTest::Tap(ScreenOf(at)); }
  void TakeStamp() { ActivityTest::Tap(ScreenOf(kButton)); }
  // Counts by the current child order, not by identity: a print moves its slot to the end, so the
  // same index can give another object afterwards.
  static Engine::GameObject* Slot(int i) { return Game()->Frame()->transform()->GetChild(i)->gameObject(); }
};

TEST(BookGameStampColors, LastColourIsNeverDrawnAndShortListsDoNotBreak) {
  Engine::Random::InitState(3);
  struct Case {
    int count;
    std::set<int> seen;
  };
  // Three colours may give only 0 and 1, a single colour still gives 0, and an empty list gives
  // -1.
  for (auto& [count, expected] : {Case{0, {-1}}, Case{1, {0}}, Case{2, {0}}, Case{3, {0, 1}}, Case{5, {0, 1, 2, 3}}}) {
    std::set<int> seen;
    // With an even draw among four values, the chance that 200 tries miss a given one is 0.75 to
    // the power of 200, so every allowed index can be expected.
    for (int i = 0; i < 200; ++i) seen.insert(BookGameStamp::DrawColorIndex(count));
    EXPECT_EQ(seen, expected) << count;
  }
}

// The game waits for the narration, opens with the tutorial, frees the page at the first print
// and records every print with its place.
TEST_F(BookGameStampTest, FirstPrintFreesThePageAndEveryPrintIsRecorded) {
  StartStamp(5);
  auto* game = Game();
  EXPECT_EQ(PagesOpened(2), 1) << "the page was read before the game";
  EXPECT_TRUE(B()->isGame);
  EXPECT_FALSE(game->GetComponent<WordTouchBlock>()) << "the opening removes the word blocker";
  EXPECT_TRUE(game->StampButton()->gameObject()->activeSelf());
  EXPECT_TRUE(Sentence()->gameObject()->activeSelf()) << "stamp pages keep their texts";
  // A tap on the frame before the stamp is taken prints nothing.
  Print({200, 100, 0});
  EXPECT_EQ(game->StampCount(), 0);
  TakeStamp();
  EXPECT_TRUE(game->IsSwitch());
  auto* navigation = B()->navigationButtons[0].Get();
  EXPECT_FALSE(navigation->enabled()) << "page turning blocked until the first print";
  Print({200, 100, 0});
  ASSERT_EQ(game->StampCount(), 1);
  EXPECT_TRUE(navigation->enabled());
  EXPECT_FALSE(game->IsEnd());
  // The first print uses a slot and moves it behind the other three, so it is found at index 3.
  auto* printed = Slot(3);
  EXPECT_TRUE(printed->activeSelf());
  EXPECT_NEAR(printed->transform()->localPosition().x, 200, 1);
  EXPECT_NEAR(printed->transform()->localPosition().y, 100, 1);
  float scale = printed->transform()->localScale().x;
  EXPECT_GE(scale, 0.5f);
  EXPECT_LE(scale, 1.5f);
  auto colour = printed->transform()->GetChild(0)->GetComponent<Engine::Image>()->color();
  EXPECT_EQ(colour.b, 0) << "the last colour is never drawn";
  EXPECT_TRUE(printed->transform()->GetChild(1)->gameObject()->activeSelf());
  StepSeconds(1.2f);
  EXPECT_FALSE(printed->transform()->GetChild(1)->gameObject()->activeSelf()) << "tap effect off after 1 s";
  EXPECT_TRUE(B()->isGame) << "the book keeps its game flag until the page changes";
  // Needs no new tap on the button: the stamp stays taken after a print.
  Print({-300, -100, 0});
  auto records = GameRecords("Stamp");
  ASSERT_EQ(records.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(records[i]["pageOpened"], 2);
    // The count is recorded after the print is added, so the first record holds 1 and not 0.
    EXPECT_EQ(records[i]["count"], i + 1);
    EXPECT_EQ(records[i]["isCorrect"], true);
  }
  // A tap does not move, so its line is a single point; the coordinates are stored as text and
  // have to be parsed.
  ASSERT_EQ(records[0]["line"].size(), 1u);
  EXPECT_NEAR(std::stod(records[0]["line"][0]["x"].get<std::string>()), 200, 1);
  EXPECT_NEAR(std::stod(records[0]["line"][0]["y"].get<std::string>()), 100, 1);

  // A tap outside the frame prints nothing.
  Print({0, 520, 0});
  EXPECT_EQ(game->StampCount(), 2);
}

// With four slots the fifth print takes the slot of the first, which leaves its place.
TEST_F(BookGameStampTest, FifthPrintReusesTheFirstSlot) {
  StartStamp(9, true);
  auto* game = Game();
  TakeStamp();
  // Held by reference, because each print below shifts the child indexes.
  Engine::Ref<Engine::GameObject> first = Slot(0);
  Engine::Vector3 at[] = {{-600, 200, 0}, {-200, 200, 0}, {200, 200, 0}, {600, 200, 0}, {0, -200, 0}};
  for (auto& point : at) Print(point);
  EXPECT_EQ(game->StampCount(), 5);
  EXPECT_EQ(Slot(3), first.Get()) << "the newest print is drawn last";
  EXPECT_NEAR(first->transform()->localPosition().x, 0, 1);
  EXPECT_NEAR(first->transform()->localPosition().y, -200, 1);
  std::set<float> xs;
  // Rounding removes small errors of the screen conversion. The x of -600 must be missing, since
  // the fifth print moved that slot to 0.
  for (int i = 0; i < 4; ++i) xs.insert(std::round(Slot(i)->transform()->localPosition().x));
  EXPECT_EQ(xs, (std::set<float>{-200, 200, 600, 0}));
}

// Idle pulses speak the instruction three times only; with the stamp taken, the reminder shows
// for 1.72 s and the timer counts again from 0.
TEST_F(BookGameStampTest, IdleHintsPulseThenRemind) {
  StartStamp(4, true);
  auto* game = Game();
  auto* button = game->StampButton()->transform();
  for (int hint = 1; hint <= 4; ++hint) {
    // AbleTimeAdd turns false when a pulse starts. The limit of 8 leaves a margin over the 7 idle
    // seconds.
    ASSERT_TRUE(StepUntil([&] { return !game->AbleTimeAdd(); }, 8)) << hint;
    // The fourth pulse still runs but leaves the count at 3.
    EXPECT_EQ(game->AffordanceNarrCount(), std::min(hint, 3));
    float most = 1;
    StepUntil([&] {
      // Sampled on each step, as the peak lies inside the pulse and is gone by its end.
      most = std::max(most, button->localScale().x);
      return game->AbleTimeAdd();
    });
    EXPECT_NEAR(most, 1.3f, 0.05f) << hint;
    EXPECT_NEAR(button->localScale().x, 1, 0.01f);
  }
  // Taking the stamp during a pulse ends it at the small scale.
  ASSERT_TRUE(StepUntil([&] { return !game->AbleTimeAdd() && button->localScale().x > 1.05f; }, 8));
  TakeStamp();
  EXPECT_NEAR(button->localScale().x, 1, 0.01f);
  EXPECT_TRUE(game->AbleTimeAdd());
  ASSERT_TRUE(StepUntil([&] { return game->Reminder()->activeSelf(); }, 8));
  float shown = 0;
  // The bound of 5 ends the loop if the reminder never hides, so the test fails instead of
  // hanging.
  while (game->Reminder()->activeSelf() && shown < 5) {
    Step();
    shown += ActivityTest::kFrame;
  }
  // The tolerance covers the whole frames in which the time is counted.
  EXPECT_NEAR(shown, 1.72f, 0.15f);
  EXPECT_TRUE(game->AbleTimeAdd());
  EXPECT_LT(game->IdleTime(), 0.3f);
}

}  // namespace
}  // namespace VeskBook2::Game

namespace VeskBook2::Game {
namespace {

// Leaving the page resets the game: prints and the button hidden; coming back opens it again
// without the tutorial.
TEST_F(BookGameStampTest, LeavingThePageResetsTheGame) {
  StartStamp(6, true);
  auto* game = Game();
  TakeStamp();
  Print({0, 0, 0});
  ASSERT_EQ(game->StampCount(), 1);
  B()->NextPage(false);
  // Waits for the end of the page curl as well as for the new index, so the checks see the state
  // after the page has gone.
  ASSERT_TRUE(StepUntil([] { return B()->currentPageIndex == 2 && !B()->isAutoPageCurl; }, 5));
  EXPECT_FALSE(game->Initialized());
  EXPECT_FALSE(game->IsPlaying());
  EXPECT_EQ(game->StampCount(), 0);
  EXPECT_FALSE(game->StampButton()->gameObject()->activeSelf());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i)->activeSelf());
  EXPECT_FALSE(game->IsTutorial());
}

}  // namespace
}  // namespace VeskBook2::Game
