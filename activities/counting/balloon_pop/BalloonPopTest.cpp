/*
 * Checks the balloon-pop rules first as plain functions, then by playing the built scenes. The
 * fixture sets up scenes, sounds, sample tables and an event recorder; a test opens a page, steps
 * time until play begins, waits for a balloon in reach and taps it at its screen position. What
 * the game did is read from the manager's state and from the recorded events. Helpers that wait
 * return null or false when their limit runs out, so tests assert on the result before going on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/counting/balloon/BalloonLanes.h"
#include "activities/counting/balloon/BalloonPopData.h"
#include "activities/counting/balloon_pop/BalloonPopScene.h"
#include "activities/counting/balloon_pop/BaseBalloonPopManager.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseBalloonPop {
namespace {

using Manager = BaseBalloonPopManager;
using nlohmann::json;

constexpr const char* kNumbersPage = "vaz_activities_p034";  // 2 and 3 among 1, 4, 5; four questions
constexpr const char* kLettersPage = "vaz_balloon_p072";     // b and B among a and c
constexpr const char* kFolder = "Sounds_zentri_balloon_pop/";

// Walks keywords through both steps: keyword to item index, then item index to the index that
// answers for it. The letters "A" and "a" are items 0 and 26 but both answer as 0, while a
// number's item index is its own answer.
TEST(BalloonPopRulesTest, KeywordsBecomeItemIndicesAndAnswerByTheirIndex) {
  struct Case {
    BalloonPopKind kind;
    std::string keyword;
    std::optional<int> item;
    // Compared only when the keyword gives an item; the 0 in the other rows is a filler.
    int pop;
  };
  const Case cases[] = {
      {BalloonPopKind::Numbers, "3", 2, 2},
      {BalloonPopKind::Numbers, "1", 0, 0},
      {BalloonPopKind::Numbers, "10", 9, 9},
      {BalloonPopKind::Numbers, "0", std::nullopt, 0},
      {BalloonPopKind::Numbers, "-2", std::nullopt, 0},
      {BalloonPopKind::Numbers, "x", std::nullopt, 0},
      {BalloonPopKind::Letters, "A", 0, 0},
      {BalloonPopKind::Letters, "Z", 25, 25},
      {BalloonPopKind::Letters, "a", 26, 0},
      {BalloonPopKind::Letters, "z", 51, 25},
      {BalloonPopKind::Letters, "ab", std::nullopt, 0},
      {BalloonPopKind::Letters, "7", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    auto item = Manager::ItemIndex(c.kind, c.keyword);
    EXPECT_EQ(item, c.item) << c.keyword;
    if (item) {
      EXPECT_EQ(Manager::PopIndex(c.kind, *item), c.pop) << c.keyword;
    }
  }
  // 65 seconds are one minute and five, each part padded to two digits; 3599 is the last second
  // before a full hour.
  EXPECT_EQ(Manager::ElapsedText(0), "00:00");
  EXPECT_EQ(Manager::ElapsedText(65), "01:05");
  EXPECT_EQ(Manager::ElapsedText(3599), "59:59");
}

// Feeds the lane rule scripted draws in place of random ones, so that each branch can be reached
// on purpose.
TEST(BalloonPopRulesTest, TheLaneRuleMovesAwayFromThePreviousLane) {
  struct Case {
    int lanes, previous;
    std::vector<int> draws;  // the lane drawn, then the second draw when there is one
    int lane;
  };
  const Case cases[] = {
      {6, 1, {1}, 3},                     // the same lane, at the left: two over to the right
      {6, 0, {0}, 2},    {6, 5, {5}, 3},  // the same lane, at the right: two over to the left
      {6, 3, {3, 1}, 5},                  // the same lane in the middle: a coin picks right...
      {6, 3, {3, 0}, 1},                  // ...or left
      {6, 4, {3, 5}, 5},                  // just left of the previous: from two right of the draw to the last
      {6, 4, {5, 2}, 2},  // just right of the previous: from the first to three left of the draw
      {6, 1, {2}, 0},     // just right at lane 2: lane 0
      {6, 2, {5}, 5},     // elsewhere: the lane drawn
      {6, 5, {4}, 4},     // just left but past n - 3: the lane drawn
  };
  for (const auto& c : cases) {
    // Counts the draws used. A draw too many throws from at(), and the check after the call
    // catches one too few, so a case fixes the number of draws as well as the lane.
    size_t next = 0;
    std::vector<std::pair<int, int>> ranges;
    int lane = BalloonLanes::NextLane(c.lanes, c.previous, [&](int a, int b) {
      ranges.emplace_back(a, b);
      return c.draws.at(next++);
    });
    EXPECT_EQ(lane, c.lane) << c.previous << " " << c.draws[0];
    EXPECT_EQ(next, c.draws.size()) << c.previous << " " << c.draws[0];
  }
  // The ranges of the second draws.
  std::vector<std::pair<int, int>> ranges;
  // The first draw lands on lane 5, just right of the previous lane 4, which forces a second draw.
  // The upper ends are exclusive: {0, 6} covers lanes 0 to 5, and {0, 3} covers 0 to 2, where 2 is
  // three left of the draw.
  BalloonLanes::NextLane(6, 4, [&](int a, int b) {
    ranges.emplace_back(a, b);
    return ranges.size() == 1 ? 5 : a;
  });
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 6}, {0, 3}}));
}

// Shared ground for the scene tests: Open and UntilPlay bring the game to a known point, the
// balloon helpers find something to tap, and the recorded events tell what came of it.
class BalloonPopTest : public Engine::TestWorld {
 protected:
  BalloonPopTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"balloon_intro_numbers", "balloon_intro_letters"})
      ActivityTest::Voice(std::string(kFolder) + name, 1.0f);
    // The words cover the numbers page's two keywords and three others, each with a prompt and a
    // name; the letters below do the same for the letters page.
    for (const char* word : {"one", "two", "three", "four", "five"}) {
      ActivityTest::Voice(std::string(kFolder) + "balloon_find_" + word, 0.6f);
      ActivityTest::Voice(std::string(kFolder) + "balloon_" + word, 0.5f);
    }
    for (const char* letter : {"a", "b", "c"}) {
      ActivityTest::Voice(std::string(kFolder) + "balloon_find_letter_" + letter, 0.6f);
      ActivityTest::Voice(std::string(kFolder) + "balloon_letter_" + letter, 0.5f);
    }
    for (const char* name :
         {"balloon_bgm", "balloon_start_signal", "balloon_correct", "balloon_wrong", "balloon_wrong_again"})
      ActivityTest::Voice(std::string(kFolder) + name, 0.3f);
    for (const char* name : {"balloon_outro_01", "balloon_outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    ActivityTest::RecordInto(events);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }

  static Manager* M() { return Manager::Instance(); }

  // Opened (a first play unless `replay`), seeded, stepped to the end of the intro.
  Manager* Open(const char* page, bool replay) {
    // The session flag has the opposite sense: a replay turns the tutorial off. It is set before
    // the page opens, so that the new scene starts with it.
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(page);
    // A fixed seed makes the random draws from here on the same in each run.
    Engine::Random::InitState(7);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }, 20));
    }
    return m;
  }
  // Stepped until play has begun (the countdown done).
  bool UntilPlay(Manager* m) {
    // The clock's object becoming active is taken as the sign that play has begun.
    return ActivityTest::StepUntil([&] { return m->timer->gameObject()->activeInHierarchy(); }, 20);
  }

  // Gives the screen point of a balloon that a tap can reach, or nothing when it is not moving,
  // its collider is off or it is too near an edge. A balloon already answered drops out through
  // its collider.
  static std::optional<Engine::Vector2> OnScreen(Balloon* b) {
    if (!b->moving() || !b->MyCollider() || !b->MyCollider()->enabled()) return std::nullopt;
    auto at = ActivityTest::At(b->MyCollider()->gameObject());
    // Keeps 20 pixels clear at the sides and 60 at the top and bottom: on a screen 1000 wide, x
    // may run from 20 to 980.
    if (at.x < 20 || at.x > Engine::Screen::width() - 20 || at.y < 60 || at.y > Engine::Screen::height() - 60)
      return std::nullopt;
    return at;
  }
  // A balloon that can be tapped now whose answer is (or is not) the target.
  static Balloon* Tappable(Manager* m, bool target) {
    for (auto& b : m->balloons)
      if (b && OnScreen(b.Get()) && (m->GetIndexToPop(b.Get()) == m->indexToPop) == target) return b.Get();
    return nullptr;
  }
  Balloon* WaitTappable(Manager* m, bool target) {
    Balloon* found = nullptr;
    // The condition stores what it finds, so the balloon returned is the one seen in the step that
    // ended the wait, still where it can be tapped.
    ActivityTest::StepUntil([&] { return (found = Tappable(m, target)) != nullptr; }, 30);
    return found;
  }
  // Needs a balloon that OnScreen accepts at this moment, as the point is read without a check.
  // Call it straight after a wait, before more time is stepped.
  static void TapBalloon(Balloon* b) { ActivityTest::Tap(*OnScreen(b), 1); }

  static json Record(const std::string& text) { return json::parse(text); }
  int Count(const std::string& audio) const {
    return static_cast<int>(std::count(events.audio.begin(), events.audio.end(), audio));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(BalloonPopTest, ARunOfRightTapsCountsEachQuestionAndEndsWithTheTimeInTheOutro) {
  auto* m = Open(kNumbersPage, true);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->isCleared);
  ASSERT_TRUE(UntilPlay(m));
  EXPECT_EQ(m->totalCount, 4);
  EXPECT_EQ(m->counter->totalText->text(), "/4");
  ASSERT_EQ(m->balloons.size(), 5u);
  for (int q = 0; q < 4; ++q) {
    auto* b = WaitTappable(m, true);
    ASSERT_NE(b, nullptr) << q;
    // Read before the tap, because a right answer may move the game on to another target.
    std::string asked = m->info->PopNumberLetter[m->indexToPop];
    // The balloon keeps rising, so its position is taken before the tap. It is rounded as the sent
    // record is, halves to the even neighbour.
    float x = std::nearbyint(Engine::Camera::main()->WorldToScreenPoint(b->transform()->position()).x);
    TapBalloon(b);
    ASSERT_EQ(events.records.size(), static_cast<size_t>(q + 1));
    auto record = Record(events.records.back());
    if (q == 0) {
      // The expected y is copied from the record itself, so this compares x, the answer, the
      // verdict and the question but leaves y open.
      EXPECT_EQ(record.dump(), json({{"coordinate", {{"x", x}, {"y", record["coordinate"]["y"]}}},
                                     {"answer", asked},
                                     {"isCorrect", true},
                                     {"question", asked}})
                                   .dump());
      // Fields in declaration order.
      const std::string& text = events.records.front();
      // Parsed JSON objects here sort their keys, which hides the order they were sent in, so the
      // order is checked on the raw text.
      EXPECT_LT(text.find("\"coordinate\""), text.find("\"answer\""));
      EXPECT_LT(text.find("\"answer\""), text.find("\"isCorrect\""));
      EXPECT_LT(text.find("\"isCorrect\""), text.find("\"question\""));
    }
    EXPECT_TRUE(record["isCorrect"]);
    EXPECT_EQ(m->counter->text()->text(), std::to_string(q + 1));
    // The last question may complete the game instead of clearing the flag, so either one ends the
    // wait.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->isPlayingCorrectSound || m->isComplete; }, 10));
  }
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->isComplete; }, 20));
  EXPECT_EQ(m->currentCount, 4);
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  EXPECT_TRUE(ActivityTest::Has(events.audio, "balloon_two"));
  EXPECT_TRUE(ActivityTest::Has(events.audio, "balloon_three"));
  // Worked out from the stopped game's clock in the same format the game uses, to be looked for in
  // the texts that follow. The search also accepts either of two fixed closing lines.
  std::string elapsed = Manager::ElapsedText(m->timer->CurrentTime());
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        return std::any_of(events.texts.begin(), events.texts.end(), [&](const std::string& t) {
          return t.find(elapsed) != std::string::npos || t == "Well done!" || t == "You popped them all!";
        });
      },
      10));
  EXPECT_EQ(events.goals, 0);
}

// The numbers scene holds the numbers game and the letters scene the letters game; a tap record is
// sent with whole pixel coordinates, halves to the even neighbour.
TEST_F(BalloonPopTest, EachSceneHoldsItsGameAndRecordsAreSentInWholePixels) {
  auto* numbers = Open(kNumbersPage, true);
  ASSERT_NE(numbers, nullptr);
  EXPECT_NE(dynamic_cast<NumbersBalloonPopManager*>(numbers), nullptr);
  EXPECT_EQ(dynamic_cast<PhonicsBalloonPopManager*>(numbers), nullptr);
  // Opens a second page within the same test; the manager is fetched again, since the first
  // pointer belongs to the earlier scene.
  auto* letters = Open(kLettersPage, true);
  ASSERT_NE(letters, nullptr);
  EXPECT_NE(dynamic_cast<PhonicsBalloonPopManager*>(letters), nullptr);
  // "c" is not a keyword of this page, yet the tutorial's target equals that of an ordinary draw:
  // the letters game does not go by the word passed in.
  EXPECT_EQ(letters->GetIndexToPopupForTutorial("c"), letters->GetIndexToPopup());

  struct Case {
    float x, y, wholeX, wholeY;
  };
  // The halves show the rounding: 2.5 goes down to 2 and 3.5 up to 4, both even. -0.5 may become a
  // negative zero, which still compares equal to 0.
  for (auto c : {Case{2.5f, 3.5f, 2, 4}, Case{10.4f, -0.5f, 10, 0}, Case{99.6f, 7.0f, 100, 7}}) {
    BalloonPopData data;
    data.coordinate = {c.x, c.y};
    data.answer = "balloon_find_two";
    data.isCorrect = true;
    data.question = "balloon_find_two";
    size_t before = events.records.size();
    data.Send();
    ASSERT_EQ(events.records.size(), before + 1);
    auto record = Record(events.records.back());
    EXPECT_EQ(record["coordinate"]["x"].get<float>(), c.wholeX) << c.x;
    EXPECT_EQ(record["coordinate"]["y"].get<float>(), c.wholeY) << c.y;
    EXPECT_EQ(record["answer"], "balloon_find_two");
  }
}

TEST_F(BalloonPopTest, AWrongTapSendsTheBalloonUpFastAndIsLoggedWrong) {
  auto* m = Open(kNumbersPage, true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  auto* b = WaitTappable(m, false);
  ASSERT_NE(b, nullptr);
  std::string asked = m->info->PopNumberLetter[m->indexToPop];
  // The tapped balloon's answer and the target index the same list, so the record can be checked
  // against the words on both sides.
  std::string tapped = m->info->PopNumberLetter[m->GetIndexToPop(b)];
  TapBalloon(b);
  ASSERT_EQ(events.records.size(), 1u);
  auto record = Record(events.records[0]);
  EXPECT_FALSE(record["isCorrect"]);
  EXPECT_EQ(record["answer"], tapped);
  EXPECT_EQ(record["question"], asked);
  // The wrong answer shows on the balloon itself: it takes the failed speed and its collider goes
  // off, so it cannot be tapped again on its way up. The question count stays at 0.
  EXPECT_FLOAT_EQ(b->speed, b->failedSpeed);
  EXPECT_FALSE(b->MyCollider()->enabled());
  EXPECT_EQ(m->currentCount, 0);
  EXPECT_FALSE(m->isPlayingCorrectSound);
}

TEST_F(BalloonPopTest, ATapOnTheTargetWhileAPopPlaysOutIsAnsweredWrongAndLoggedAsTheTarget) {
  auto* m = Open(kLettersPage, true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  // b and B both answer for b: once both are up, one is popped and the other tapped while the pop
  // plays out.
  std::vector<Balloon*> targets;
  // Both must be in reach in the same step, because the second tap has to fall while the first pop
  // still plays. The list is rebuilt each step so that a balloon that has left the screen is not
  // kept.
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        targets.clear();
        for (auto& b : m->balloons)
          if (OnScreen(b.Get()) && m->GetIndexToPop(b.Get()) == m->indexToPop) targets.push_back(b.Get());
        return targets.size() == 2;
      },
      60));
  Balloon* second = targets[1];
  TapBalloon(targets[0]);
  ASSERT_TRUE(m->isPlayingCorrectSound);
  // Checked again after the first tap, as TapBalloon needs the second balloon still in reach.
  ASSERT_TRUE(OnScreen(second));
  TapBalloon(second);
  ASSERT_EQ(events.records.size(), 2u);
  // Two views of one tap: the record compares answers and says correct, while the balloon flies
  // off at the failed speed because a pop is under way. The count below rises by one for the two
  // taps.
  EXPECT_TRUE(Record(events.records[1])["isCorrect"]);
  EXPECT_FLOAT_EQ(second->speed, second->failedSpeed);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->isPlayingCorrectSound; }, 10));
  EXPECT_EQ(m->currentCount, 1);
}

TEST_F(BalloonPopTest, AFirstPlayOpensWithTheTwoBalloonTutorialLedByTheHand) {
  auto* m = Open(kLettersPage, false);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->isCleared);
  ASSERT_TRUE(m->inTutorial);
  // In the tutorial the first two entries are the balloons to pop, in that order.
  Balloon* first = m->balloons[0].Get();
  Balloon* second = m->balloons[1].Get();
  // The second letter balloon waits hidden until the first is popped.
  EXPECT_FALSE(second->moving());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->handObj && OnScreen(first); }, 10));
  // The hand hangs under the balloon it points at, so it rises along with it.
  EXPECT_EQ(m->handObj->transform()->parent(), first->transform());
  EXPECT_TRUE(ActivityTest::Has(events.audio, "balloon_find_letter_b"));
  // The hand points at the letter from beside it: the letter's middle stays in sight.
  {
    auto* picture = m->handObj->transform()->Find("Picture");
    ASSERT_NE(picture, nullptr);
    auto box = picture->GetComponent<Engine::SpriteRenderer>()->bounds();
    auto* camera = Engine::Camera::main();
    // The two corners may swap sides on the screen, so the later lines take the smaller and larger
    // of each pair rather than trust their order.
    Engine::Vector3 a = camera->WorldToScreenPoint(box.min()), b = camera->WorldToScreenPoint(box.max());
    Engine::GameObject* label = nullptr;
    for (auto* renderer : first->GetComponentsInChildren<Engine::SpriteRenderer>())
      if (renderer->gameObject()->name() == "Label") label = renderer->gameObject();
    ASSERT_NE(label, nullptr);
    Engine::Vector2 letter = ActivityTest::At(label);
    bool covered = letter.x > std::min(a.x, b.x) && letter.x < std::max(a.x, b.x) &&
                   letter.y > std::min(a.y, b.y) && letter.y < std::max(a.y, b.y);
    EXPECT_FALSE(covered);
    // And right beside it: within a hand's width of its nearest edge.
    float width = std::abs(b.x - a.x);
    // Distance from the letter's middle to the box along one axis, 0 when it lies between the
    // edges. With edges at 100 and 160 and the letter at 90, the terms are 10, -70 and 0, which
    // gives 10.
    float dx = std::max({std::min(a.x, b.x) - letter.x, letter.x - std::max(a.x, b.x), 0.0f});
    float dy = std::max({std::min(a.y, b.y) - letter.y, letter.y - std::max(a.y, b.y), 0.0f});
    EXPECT_LT(std::hypot(dx, dy), width);
  }
  TapBalloon(first);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return OnScreen(second).has_value(); }, 10));
  // The hand has left the popped balloon by the time the second can be tapped.
  EXPECT_NE(m->handObj->transform()->parent(), first->transform());
  TapBalloon(second);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->inTutorial; }, 10));
  // The tutorial logs no taps.
  EXPECT_TRUE(events.records.empty());
  EXPECT_TRUE(m->waitingBalloons.empty());
  ASSERT_TRUE(UntilPlay(m));
  // The two tutorial pops do not count as answered questions.
  EXPECT_EQ(m->currentCount, 0);
}

// The target's word is also the name of its prompt sound, so counting that name counts the
// prompts. One has played when play begins; the checks at 4.8, 5.2 and 10.2 seconds see one, two
// and three.
TEST_F(BalloonPopTest, WithoutARightTapThePromptIsRepeatedEveryFiveSeconds) {
  auto* m = Open(kNumbersPage, true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  std::string asked = m->info->PopNumberLetter[m->indexToPop];
  int before = Count(asked);
  EXPECT_EQ(before, 1);
  StepSeconds(4.8f, ActivityTest::kFrame);
  EXPECT_EQ(Count(asked), 1);
  StepSeconds(0.4f, ActivityTest::kFrame);
  EXPECT_EQ(Count(asked), 2);
  StepSeconds(5.0f, ActivityTest::kFrame);
  EXPECT_EQ(Count(asked), 3);
}

TEST_F(BalloonPopTest, TheBackButtonLeavesOnceAndStopsTheGame) {
  auto* m = Open(kNumbersPage, true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  // The second tap must have no effect: one close event and one step back are expected for the
  // two.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
  size_t audio = events.audio.size();
  // Six seconds is longer than the five between prompts, so a reminder still running would add a
  // sound here.
  StepSeconds(6.0f, ActivityTest::kFrame);
  // The reminder stopped with the manager's routines.
  EXPECT_EQ(events.audio.size(), audio);
}

// Covers the two smallest games: with one question the first right tap ends it, and with none it
// ends without a tap once play has begun.
TEST_F(BalloonPopTest, OneQuestionEndsAtTheFirstPopAndNoneEndsAtOnce) {
  struct Case {
    int total;
    size_t records;
  };
  for (const Case c : {Case{1, 1}, Case{0, 0}}) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriBalloonPop>(
        "zentri_balloon_pop", "UPDATE zentri_balloon_pop SET total_questions = " + std::to_string(c.total) +
                                  " WHERE zentri_balloon_pop_mid = 10001"));
    // Recording starts afresh for each case, as the second expects no records although the first
    // has left one.
    ActivityTest::RecordInto(events);
    auto* m = Open(kNumbersPage, true);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(UntilPlay(m));
    if (c.total == 1) {
      auto* b = WaitTappable(m, true);
      ASSERT_NE(b, nullptr);
      TapBalloon(b);
      // The last answer empties the queue at once (balloons still rising may queue again later).
      EXPECT_TRUE(m->waitingBalloons.empty());
    }
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->isComplete; }, 10)) << c.total;
    EXPECT_EQ(events.records.size(), c.records) << c.total;
    // Once the game is complete no balloon can be tapped, whether it was answered or still rising.
    for (auto& b : m->balloons) EXPECT_FALSE(b->MyCollider()->enabled()) << c.total;
  }
}

TEST_F(BalloonPopTest, NumberTargetsComeInPassesHoldingBothKeywords) {
  auto* m = dynamic_cast<NumbersBalloonPopManager*>(Open(kNumbersPage, true));
  ASSERT_NE(m, nullptr);
  // Play has already drawn from the stack, so it is dropped to make the first pair below start a
  // new pass.
  m->stack.reset();
  for (int pass = 0; pass < 4; ++pass) {
    // A set holds equal draws once, so it matches only when the two draws differ. Indices 1 and 2
    // stand for the keywords 2 and 3, in either order.
    std::set<int> drawn{m->GetIndexToPopup(), m->GetIndexToPopup()};
    EXPECT_EQ(drawn, (std::set<int>{1, 2})) << pass;
  }
}

// Breaks one column of a sample row at a time and expects the game to stop before its intro,
// naming the check that failed.
TEST_F(BalloonPopTest, RowsThatBreakTheGamesNeedsAreRefused) {
  struct Case {
    const char* set;
    int key;
    const char* page;
    std::string check;
  };
  // Lists are split at semicolons. In '2;30' the second keyword is a valid number, but its item
  // index 29 lies past the 20 number models; in 'B;b' both letters are valid and only their order
  // is wrong.
  const Case cases[] = {
      {"keywords = '2'", 10001, kNumbersPage, "two Keywords"},
      {"dummy_keywords = ''", 10001, kNumbersPage, "one DummyKeywords"},
      {"keywords = '0;2'", 10001, kNumbersPage, "each keyword a number from 1"},
      {"keywords = '2;30'", 10001, kNumbersPage, "each keyword an item of the balloon models"},
      {"dummy_keywords = '9'", 10001, kNumbersPage, "a PopNumberLetter and NumberLetter for each keyword"},
      {"keywords = 'B;b'", 10002, kLettersPage, "the first keyword lower case"},
      {"keywords = 'bb;B'", 10002, kLettersPage, "each keyword one letter"},
      {"wrong_answer_audio = ''", 10001, kNumbersPage, "one WrongAnswerAudio"},
      {"correct_answer_audio = ''", 10001, kNumbersPage, "one CorrectAnswerAudio"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriBalloonPop>(
        "zentri_balloon_pop", std::string("UPDATE zentri_balloon_pop SET ") + c.set +
                                  " WHERE zentri_balloon_pop_mid = " + std::to_string(c.key)));
    Lessons::LessonSession::SetTutorial(false);
    // Opened directly rather than through Open, which expects the intro to end; a refused row
    // never gets that far.
    ActivityTest::OpenPage(c.page);
    auto* m = M();
    ASSERT_NE(m, nullptr) << c.set;
    // Gives the game time to start, so that the missing intro and balloons below are due to the
    // refusal and not to an early look.
    StepSeconds(3, ActivityTest::kFrame);
    EXPECT_TRUE(m->refused()) << c.set;
    EXPECT_TRUE(ActivityTest::Has(m->failedChecks(), c.check)) << c.set;
    EXPECT_FALSE(m->introEnded()) << c.set;
    EXPECT_TRUE(m->balloons.empty()) << c.set;
  }
}

TEST_F(BalloonPopTest, TheRisingBalloonsAreDrawnWithTheirPicturesOverTheSky) {
  auto* m = Open(kNumbersPage, true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  Balloon* b = nullptr;
  ASSERT_TRUE(
      ActivityTest::StepUntil([&] { return (b = Tappable(m, true)) || (b = Tappable(m, false)); }, 20));
  // Position and picture belong to the same moment, as no time is stepped between here and the
  // rendering.
  auto at = *OnScreen(b);
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  auto png = frame.EncodeToPNG();
  EXPECT_GT(png.size(), 100u);
  // A pixel near the left edge at half height serves as the sky colour that the balloon is
  // compared with.
  Engine::Color32 sky = frame.GetPixel(5, Engine::Screen::height() / 2);
  int balloon = 0, label = 0, box = 0;
  // The box is 41 pixels wide and 61 high, 2501 in all. Pixels outside the frame are left out of
  // the count, so the share below refers to what was really looked at.
  for (int y = static_cast<int>(at.y) - 25; y <= static_cast<int>(at.y) + 35; ++y)
    for (int x = static_cast<int>(at.x) - 20; x <= static_cast<int>(at.x) + 20; ++x) {
      if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) continue;
      ++box;
      auto p = frame.GetPixel(x, y);
      if (p.r != sky.r || p.g != sky.g || p.b != sky.b) ++balloon;
      // Counts strongly blue pixels as the picture: (40, 80, 200) passes, since 200 is above 40 +
      // 60 and 40 is below 120.
      if (p.b > p.r + 60 && p.r < 120) ++label;
    }
  // More than half the box must differ from the sky, which a missing balloon would not reach; a
  // few blue pixels are enough for the picture.
  EXPECT_GT(balloon, box / 2);
  EXPECT_GT(label, 5);
}

// The fair behind the balloons, from its left tree (x 94 of the picture's 1040) to its right one
// (x 986), its wheel and both tents between, stays in sight at every screen shape, its foot at
// the screen's foot or below; the sky behind it fills the screen, its sun in sight.
TEST_F(BalloonPopTest, TheFairStaysInSightAtEveryScreenShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Set before the page opens, so that the scene is built for this shape.
    Engine::Screen::SetResolution(width, height);
    ASSERT_NE(Open(kNumbersPage, true), nullptr) << width;
    auto* fair = Engine::GameObject::Find("Fair");
    ASSERT_NE(fair, nullptr) << width;
    auto [l, b, r, t] = ActivityTest::ScreenBoxOf(fair->GetComponent<Engine::SpriteRenderer>());
    // Scales the tree's place in the picture to its width on the screen. With edges at -52 and 988
    // the left tree stands at -52 + 94 = 42: the picture may overhang the screen as long as the
    // tree does not.
    EXPECT_GE(l + (r - l) * 94 / 1040, 0) << width << "x" << height;
    EXPECT_LE(l + (r - l) * 986 / 1040, static_cast<float>(width)) << width << "x" << height;
    EXPECT_LE(b, 0) << width << "x" << height;
    // The fair must also keep some height: on a screen 900 high its top has to lie above 300.
    EXPECT_GT(t, height / 3.0f) << width << "x" << height;
    EXPECT_TRUE(CountingTest::TheSunIsInSight()) << width << "x" << height;
  }
}

}  // namespace
}  // namespace ZentriExerciseBalloonPop
