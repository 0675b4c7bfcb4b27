/*
 * Plays the spot-the-difference page in a test world and checks what a child would see, hear and
 * have recorded. The fixture builds the scenes, short voices and lesson tables, and each test then
 * loads one table row, opens the page and steps frames until the state it needs. Taps go through
 * the scene's own objects, while the audio, records and closes that come out gather in the shared
 * events. The row has to be loaded before the page is opened, because the manager reads and checks
 * it while waking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/nature/spotdifference/SpotTheDifferenceScene.h"
#include "activities/nature/spotdifference/SpotTheDifference_GameManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace SpotTheDifference {
namespace {

using ActivityTest::StepUntil;
using Manager = SpotTheDifference_GameManager;
// Used both for the lesson page and for the table row, so that the opened page finds the row these
// tests load.
constexpr int kKey = 10001;
// Has to match the manager's sound bundle name plus a slash, or the voices made here are not the
// ones the game asks for.
constexpr const char* kFolder = "Sounds_zentri2_nature_spotthedifferences/";
using Row = std::map<std::string, std::string>;

// A row that passes every check: four words and four sounds for the scene's four differences, and
// a play time above zero. Tests copy it and spoil one column.
Row SampleRow() {
  return {{"scene", "Spot_Forest"},
          {"bgm", "bgm"},
          {"playtime", "120"},
          {"start_signal_audio", "start"},
          {"object_audio", "w_bird;w_leaf;w_bee;w_frog"},
          {"sound_text", "bird;leaf;bee;frog"},
          {"correct_answer_audio", "ding"},
          {"intro_sentence", "Find the differences!"},
          {"intro_sentence_audio", "intro"},
          {"close_sentence", "Well spotted!"},
          {"close_sentence_audio", "outro"}};
}

class SpotTheDifferenceTest : public Engine::TestWorld {
 protected:
  SpotTheDifferenceTest() { Prepare(); }

  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    // Voices of 0.3 seconds keep the spoken parts short, so the 30-second limits in the tests are
    // ample.
    for (const char* name : {"intro", "bgm", "start", "w_bird", "w_leaf", "w_bee", "w_frog", "ding"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    ActivityTest::RecordInto(events);
    calls.clear();
    LessonTables::Load(
        LessonTables::Lesson("vaz_nature_a") +
        LessonTables::Page("p48", "vaz_nature_a", 1, "zentri2_nature_spotthedifferences", 48, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Notes each scene change that the lesson root announces, which lets a test count how often
    // the back button really took effect.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2NatureSpot>(
        install.Folder().Path() + "/master.db", "zentri2_nature_spot", {kKey}, row, 1));
  }
  // Returns once the countdown has unlocked the touches. Its fatal checks end only this helper,
  // not the test that called it.
  void OpenAndPlay() {
    ActivityTest::OpenPage("p48");
    ASSERT_NE(M(), nullptr);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().name(), "Spot_Forest");
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    ASSERT_TRUE(StepUntil([] { return !M()->IsTouchLock(); }, 30));
  }
  static Manager* M() { return Manager::Instance(); }
  // Differences count from 0, and both pictures carry the same names, so the picture has to be
  // part of the path.
  static Engine::Vector2 DifferencePoint(int n, const char* picture = "PictureRight") {
    auto* object =
        Engine::GameObject::Find(std::string("Canvas/") + picture + "/Difference" + std::to_string(n));
    return ActivityTest::At(object);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(SpotTheDifferenceTest, FindingEveryDifferenceRecordsEachAndTheOutroShowsTheTime) {
  LoadRow();
  OpenAndPlay();
  EXPECT_TRUE(ActivityTest::Has(events.audio, "Find the differences!"));
  // A miss first: it is part of the next record.
  ActivityTest::Tap({500, 480});
  ActivityTest::Tap(DifferencePoint(0));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(
      events.records[0].find("{\"hintInfo\":[],\"affordInfo\":[],\"answer\":\"bird\",\"touchPosition\":[{"),
      0u)
      << events.records[0];
  // The total counts the miss as well as the hit, and unlike the touch list it is not emptied when
  // a record is sent.
  EXPECT_EQ(M()->touchCount, 2);
  EXPECT_TRUE(M()->scoreImages[0]->activeSelf());
  EXPECT_TRUE(ActivityTest::Has(events.audio, "bird"));
  // A found difference tapped again (in the other picture) plays nothing and sends nothing.
  events.audio.clear();
  ActivityTest::Tap(DifferencePoint(0, "PictureLeft"));
  EXPECT_TRUE(events.audio.empty());
  EXPECT_EQ(events.records.size(), 1u);
  // The hint button's own press is left out of the record.
  ActivityTest::Tap(ActivityTest::At(Engine::GameObject::Find("Canvas/HintButton")));
  ASSERT_EQ(M()->spotTheDifferenceData.hintInfo.size(), 1u);
  std::string hinted = M()->spotTheDifferenceData.hintInfo[0];
  // Two presses came after the first record: the repeated tap in the left picture, which stays,
  // and the hint press, which is taken out again. That leaves one.
  EXPECT_EQ(M()->spotTheDifferenceData.touchPosition.size(), 1u);
  // Three more finds bring the count to four, which fills the score slots and lets the game
  // finish.
  for (int n = 1; n < 4; ++n) ActivityTest::Tap(DifferencePoint(n));
  ASSERT_EQ(events.records.size(), 4u);
  // The hint was asked for after the first find, so it belongs to the second record.
  EXPECT_NE(events.records[1].find("\"hintInfo\":[\"" + hinted + "\"]"), std::string::npos)
      << events.records[1];
  ASSERT_TRUE(StepUntil([] { return M()->isFinished; }, 2));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  // The expected text has a fixed leading zero, so this holds only while the game takes less than
  // ten seconds.
  EXPECT_EQ(M()->timer->TimeText(), "00:0" + std::to_string(M()->timer->CurrentTime()));
  EXPECT_EQ(events.goals, 0);
}

// The hint button answers whenever it is pressed: during the countdown too, while the touches are
// locked.
TEST_F(SpotTheDifferenceTest, TheHintButtonAnswersDuringTheCountdown) {
  LoadRow();
  ActivityTest::OpenPage("p48");
  ASSERT_NE(M(), nullptr);
  // Stops between the end of the intro and the end of the countdown, the stretch where the data
  // has already been reset but the touches are still locked.
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
  ASSERT_TRUE(M()->IsTouchLock());
  ActivityTest::Tap(ActivityTest::At(Engine::GameObject::Find("Canvas/HintButton")));
  EXPECT_EQ(M()->spotTheDifferenceData.hintInfo.size(), 1u);
  bool hinting = false;
  for (auto& item : M()->touchItems) hinting = hinting || item->EnableHint();
  EXPECT_TRUE(hinting);
  EXPECT_TRUE(M()->IsTouchLock());
}

TEST_F(SpotTheDifferenceTest, IdleTimeHintsTheLastDifferenceAgainAndAgain) {
  LoadRow();
  OpenAndPlay();
  for (int n = 0; n < 3; ++n) ActivityTest::Tap(DifferencePoint(n));
  ASSERT_FALSE(M()->isTutorial);
  // The idle limit is 5 seconds, so 7 are enough for one hint. Stepping stops as soon as it is
  // noted, while the mark still blinks.
  ASSERT_TRUE(StepUntil([] { return !M()->spotTheDifferenceData.affordInfo.empty(); }, 7));
  EXPECT_EQ(M()->spotTheDifferenceData.affordInfo[0], "frog");
  // With a single difference left there is nothing to choose between, and the remembered index
  // goes back to -1.
  EXPECT_EQ(M()->currnetHintIndex, -1);
  EXPECT_TRUE(M()->touchItems[3]->EnableHint());
  // No second hint while one blinks.
  M()->ShowHint(true);
  EXPECT_TRUE(M()->spotTheDifferenceData.hintInfo.empty());
}

TEST_F(SpotTheDifferenceTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto& c : std::vector<Case>{{"sound_text", "bird;leaf;bee", "a word and sound per difference"},
                                   {"object_audio", "w_bird", "a word and sound per difference"},
                                   {"playtime", "0", "a play time"}}) {
    // The fixture is prepared once before the test body, so each case sets the world up afresh to
    // keep the previous page out of the next one.
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p48");
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    // Six seconds is longer than the idle limit of 5, so a hint or voice started by mistake would
    // have time to show up.
    StepSeconds(6);
    EXPECT_TRUE(events.audio.empty());
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
    EXPECT_EQ(calls.size(), 1u) << c.column;
  }
}

TEST_F(SpotTheDifferenceTest, TheCountdownSwellsAndAFoundMarkIsTracedBeforeItShows) {
  LoadRow();
  ActivityTest::OpenPage("p48");
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->startCount->gameObject()->activeSelf(); }, 30));
  float largest = 0;
  while (M()->IsTouchLock()) {
    largest = std::max(largest, M()->startCount->transform()->localScale().x);
    Step();
  }
  // The first scale step aims at 1.4, so a peak above 1.2 proves that the number really grew from
  // its resting size.
  EXPECT_GT(largest, 1.2f);
  auto* mark = M()->touchItems[0]->correctItems[0].Get();
  EXPECT_FALSE(mark->fxTransform->gameObject()->activeSelf());
  ActivityTest::Tap(DifferencePoint(0), 1);
  ASSERT_TRUE(mark->enableCorrect);
  EXPECT_TRUE(mark->fxTransform->gameObject()->activeSelf());
  // The mark stays invisible while the effect is still tracing, because its fade starts only when
  // the path is complete.
  EXPECT_EQ(mark->correctImage->color().a, 0);
  // Tracing and fading take 0.2 seconds each by default, so 0.8 leaves room for both.
  StepSeconds(0.8f);
  EXPECT_EQ(mark->correctImage->color().a, 1);
  EXPECT_LT((mark->fxTransform->position() - mark->pointList.back()->position()).magnitude(), 0.01f);
}

}  // namespace
}  // namespace SpotTheDifference
