/*
 * Plays the balloon page in a simulated world and checks what the child would see and what gets
 * recorded. The fixture registers the voices and scenes, then routes audio, texts, tap records and
 * closes into one events object. A test opens the page, steps time until the manager reaches a
 * state, taps at screen points and compares the events with the manager's fields. Events pile up
 * over a test, so the counts cover everything since the fixture was built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/counting/numbers_review/NumbersReviewManager.h"
#include "activities/counting/numbers_review/NumbersReviewScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseBalloonPop {
namespace {

using Manager = NumbersReviewManager;
using nlohmann::json;

constexpr const char* kPage = "vaz_balloon_p047";
constexpr const char* kFolder = "Sounds_zentri_balloon_pop/";
const char* const kWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// The helpers build on each other: Open gets past the intro, UntilPlay waits for the first prompt,
// and WaitFor finds a balloon that TapBalloon may then tap.
class NumbersReviewTest : public Engine::TestWorld {
 protected:
  NumbersReviewTest() {
    ActivityTest::PrepareScenes(RegisterNumbersReviewScene);
    ActivityTest::Voice(std::string(kFolder) + "balloon_intro_review", 1.0f);
    for (const char* word : kWords) {
      ActivityTest::Voice(std::string(kFolder) + "balloon_find_" + word, 0.6f);
      ActivityTest::Voice(std::string(kFolder) + "balloon_" + word, 0.5f);
    }
    for (const char* name :
         {"balloon_bgm", "balloon_start_signal", "balloon_correct", "balloon_correct_again", "balloon_wrong"})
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
  Manager* Open(bool replay) {
    // The tutorial flag is set before the page opens, so that the launch already carries it.
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    // Seeding after the opening gives the draws from here on a repeatable order, whatever the
    // opening itself drew.
    Engine::Random::InitState(11);
    auto* m = M();
    // ASSERT macros need a function that returns void, so this one only expects, and each test
    // asserts the returned pointer itself.
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }, 20));
    }
    return m;
  }
  bool UntilPlay(Manager*) {
    // This marks the start of play only once per test, because the count never falls back to zero.
    return ActivityTest::StepUntil([&] { return Count("balloon_find_one") > 0; }, 30);
  }

  // Gives the tap point of a balloon that is moving, has an enabled collider and lies inside the
  // margins, otherwise nothing. On a screen 1000 wide, x from 20 to 980 passes.
  static std::optional<Engine::Vector2> OnScreen(Balloon* b) {
    if (!b->moving() || !b->MyCollider() || !b->MyCollider()->enabled()) return std::nullopt;
    auto at = ActivityTest::At(b->MyCollider()->gameObject());
    if (at.x < 20 || at.x > Engine::Screen::width() - 20 || at.y < 60 || at.y > Engine::Screen::height() - 60)
      return std::nullopt;
    return at;
  }
  // The balloon of `number` once it can be tapped.
  Balloon* WaitFor(Manager* m, int number) {
    // Stays null when the time runs out, which is how a caller learns of the timeout.
    Balloon* found = nullptr;
    ActivityTest::StepUntil(
        [&] {
          // NumberIndex counts from zero, so number 3 matches index 2. The loop does not stop at a
          // match: with two fitting balloons the later one in the list is returned.
          for (auto& b : m->balloons)
            if (b->NumberIndex() + 1 == number && OnScreen(b.Get())) found = b.Get();
          return found != nullptr;
        },
        120);
    return found;
  }
  // The balloon must be on screen at this moment, since the optional is dereferenced unchecked.
  // Call it right after WaitFor, with no time step between.
  static void TapBalloon(Balloon* b) { ActivityTest::Tap(*OnScreen(b), 1); }
  int Count(const std::string& audio) const {
    return static_cast<int>(std::count(events.audio.begin(), events.audio.end(), audio));
  }

  // Members are built before the constructor's body runs, so events and root exist when the body
  // hands them over.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(NumbersReviewTest, TheNumbersPoppedFromOneToTenEndInTheOutro) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  ASSERT_EQ(m->balloons.size(), 10u);
  for (int number = 1; number <= 10; ++number) {
    auto* b = WaitFor(m, number);
    ASSERT_NE(b, nullptr) << number;
    // Taken before the tap, while the balloon is still where it will be hit. nearbyint rounds
    // halves to even by default, as the record does.
    float x = std::nearbyint(Engine::Camera::main()->WorldToScreenPoint(b->transform()->position()).x);
    TapBalloon(b);
    // The record must be there right after the tap, with no step between, and one per number.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(number));
    auto record = json::parse(events.records.back());
    EXPECT_EQ(record["questionInfo"], number);
    EXPECT_EQ(record["answer"], std::to_string(number));
    EXPECT_TRUE(record["isCorrect"]);
    if (number == 1) {
      EXPECT_EQ(record["coordinate"]["x"], x);
      const std::string& text = events.records.front();
      // The parsed json sorts its keys, so the order of the fields can be checked only on the raw
      // text.
      EXPECT_EQ(text.find("{\"questionInfo\":1,\"coordinate\":{"), 0u) << text;
      EXPECT_NE(text.find("},\"answer\":\"1\",\"isCorrect\":true}"), std::string::npos) << text;
    }
    // The next number is looked for only after the praise sounds have ended.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->isPlayingCorrectSound; }, 10)) << number;
    // The name of the number popped, then the next prompt.
    EXPECT_EQ(Count(std::string("balloon_") + kWords[number - 1]), 1) << number;
  }
  EXPECT_EQ(m->currentCount, 10);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->isComplete; }, 30));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  // Either closing line is accepted, since the test does not fix which one is chosen.
  ASSERT_TRUE(ActivityTest::StepUntil(
      [&] {
        return ActivityTest::Has(events.texts, "Well done!") ||
               ActivityTest::Has(events.texts, "You popped them all!");
      },
      10));
}

// A wrong tap is still recorded, with the number asked (1) beside the number tapped (2). It gives
// the balloon its failed speed and leaves the count at 0.
TEST_F(NumbersReviewTest, TappingTwoWhileOneIsAskedIsWrong) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  auto* two = WaitFor(m, 2);
  ASSERT_NE(two, nullptr);
  TapBalloon(two);
  ASSERT_EQ(events.records.size(), 1u);
  auto record = json::parse(events.records[0]);
  EXPECT_EQ(record["questionInfo"], 1);
  EXPECT_EQ(record["answer"], "2");
  EXPECT_FALSE(record["isCorrect"]);
  EXPECT_FLOAT_EQ(two->speed, two->failedSpeed);
  EXPECT_EQ(m->currentCount, 0);
}

// A tap record goes out with whole pixel coordinates (halves to the even neighbour), its fields in
// declaration order.
TEST_F(NumbersReviewTest, ARecordIsSentInWholePixels) {
  struct Case {
    float x, y, wholeX, wholeY;
  };
  // 2.5 must become 2 and 3.5 become 4, which rounding halves up would miss by giving 3 for the
  // first. -1.5 goes to -2, and 640.49 simply drops to 640.
  for (auto c : {Case{2.5f, 3.5f, 2, 4}, Case{-1.5f, 640.49f, -2, 640}}) {
    NumbersReviewData data;
    data.questionInfo = 3;
    data.coordinate = {c.x, c.y};
    data.answer = "4";
    size_t before = events.records.size();
    data.Send();
    ASSERT_EQ(events.records.size(), before + 1);
    const std::string& text = events.records.back();
    auto record = json::parse(text);
    EXPECT_EQ(record["coordinate"]["x"].get<float>(), c.wholeX) << c.x;
    EXPECT_EQ(record["coordinate"]["y"].get<float>(), c.wholeY) << c.y;
    EXPECT_EQ(record["questionInfo"], 3);
    // The test never sets isCorrect, so this checks its default as well.
    EXPECT_FALSE(record["isCorrect"]);
    EXPECT_LT(text.find("\"questionInfo\""), text.find("\"coordinate\""));
    EXPECT_LT(text.find("\"answer\""), text.find("\"isCorrect\""));
  }
}

TEST_F(NumbersReviewTest, AFirstPlayPopsOneBalloonShownByTheHandAndPlayStartsWithOne) {
  auto* m = Open(false);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->inTutorial);
  Balloon* tutorial = m->balloons[0].Get();
  ASSERT_TRUE(m->handObj);
  // As a child of the balloon, the hand moves along with it.
  EXPECT_EQ(m->handObj->transform()->parent(), tutorial->transform());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return OnScreen(tutorial).has_value(); }, 10));
  TapBalloon(tutorial);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->inTutorial; }, 10));
  // The tutorial pop is practice: it sends no record and leaves the count at 0, so play still asks
  // for one.
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(m->currentCount, 0);
  ASSERT_TRUE(UntilPlay(m));
  // The hand goes 2 s after it hid.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->handObj; }, 5));
}

TEST_F(NumbersReviewTest, WithoutARightTapThePromptIsRepeatedEveryFiveSeconds) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(UntilPlay(m));
  EXPECT_EQ(Count("balloon_find_one"), 1);
  // UntilPlay stopped when the first prompt was heard, so the five seconds run from there. At 4.8
  // s there is still one prompt, and at 5.2 s the second has come.
  StepSeconds(4.8f, ActivityTest::kFrame);
  EXPECT_EQ(Count("balloon_find_one"), 1);
  StepSeconds(0.4f, ActivityTest::kFrame);
  EXPECT_EQ(Count("balloon_find_one"), 2);
}

TEST_F(NumbersReviewTest, TheBackButtonLeavesOnceAndARowWithOneCorrectSoundIsRefused) {
  auto* m = Open(true);
  ASSERT_NE(m, nullptr);
  // The second tap must add neither a close event nor another step back.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // Cuts the row down to a single correct sound, which the manager's check of the row has to
  // refuse.
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentriBalloonPop>(
      "zentri_balloon_pop",
      "UPDATE zentri_balloon_pop SET correct_answer_audio = 'balloon_correct' WHERE zentri_balloon_pop_mid = "
      "10047"));
  ActivityTest::OpenPage(kPage);
  // Fetched again, so that the checks below look at the manager of the page just opened.
  m = M();
  ASSERT_NE(m, nullptr);
  StepSeconds(3, ActivityTest::kFrame);
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"two CorrectAnswerAudio"});
  // A refused row never gets as far as the end of the intro.
  EXPECT_FALSE(m->introEnded());
}

}  // namespace
}  // namespace ZentriExerciseBalloonPop
