/*
 * Tests the decisions of the app root: which activity follows a finished one, when a review detour
 * is taken and how it returns, and when the reward, daily time and download questions appear.
 * ActivityFlowTest supplies a small curriculum, a progress store in memory and a child profile
 * that tests edit directly. Finished puts the session on a page, the call under test runs, and
 * Opened lists the pages it launched. Two derived fixtures put their own learning manager in place
 * before the app starts, and the download size tests work from a published file list.
 */
#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>
#include <string>
#include <vector>

#include "app/root/AppContentTest.h"
#include "app/root/AppManager.h"
#include "app/root/AppTest.h"
#include "appbase/popups/DailySystemPopup.h"
#include "appbase/popups/RewardPopupScene.h"
#include "appbase/services/FakeBundleStoreTest.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "appbase/services/WifiPopup.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DownloadLogManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/DateTime.h"

using Lessons::ExerciseLaunch;

namespace {

// A small curriculum: two rhyme lessons and one zentri lesson, in table order.
void LoadFixtureTables() {
  // The database lives only until this function returns, so the tables have to take their rows
  // during Load.
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Page r1_p2 is closed, which leaves the first lesson two open pages. The curriculum loops of
  // r1_p1 and r2_p1 point at each other, and the skill lists serve the detour test. Changing a row
  // shifts the expected values of several tests.
  db.exec(
      "CREATE TABLE vaz_lesson (vaz_lesson_mid TEXT, content_open INT);"
      "INSERT INTO vaz_lesson VALUES ('vaz_rhyme_lesson_01', 1), ('vaz_rhyme_lesson_02', 1),"
      " ('vaz_zentri_lesson_01', 1);"
      "CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, vaz_lesson_mid TEXT, content_open INT,"
      " curriculum_loop TEXT, lesson_loop TEXT, skills_associated TEXT);"
      "INSERT INTO vaz_lesson_page VALUES"
      " ('r1_p1', 'vaz_rhyme_lesson_01', 1, 'r2_p1', '', '1;3'),"
      " ('r1_p2', 'vaz_rhyme_lesson_01', 0, '', '', ''),"
      " ('r1_p3', 'vaz_rhyme_lesson_01', 1, '', '', 'x;9;2'),"
      " ('r2_p1', 'vaz_rhyme_lesson_02', 1, 'r1_p1', '', ''),"
      " ('z1_p1', 'vaz_zentri_lesson_01', 1, '', '', '');"
      "CREATE TABLE vaz_reward (vaz_reward_mid INT, program_name TEXT, season_id INT, episode_id TEXT,"
      " episode_name TEXT);"
      "INSERT INTO vaz_reward VALUES (3, 'Stories', 1, '2', 'The Hat');");
  Orvane::MasterTableVazLesson::Load(db);
  Orvane::MasterTableVazLessonPage::Load(db);
  Orvane::MasterTableVazReward::Load(db);
}

class ActivityFlowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    auto child = FakeChildProfile::Install();
    child->storeExists = [] { return true; };
    // Hands out a fresh copy of the member on each request, so a test can change limits and review
    // settings while the app runs.
    child->profile = [this] { return std::optional<AppProfile>(profile); };
    StartApp(/*useWebServer=*/false);
    ASSERT_TRUE(WaitForLogin());
    // Loaded only after login, so the fixture rows are the last to go in before the test.
    LoadFixtureTables();
    auto store = std::make_unique<MemoryDataController>();
    // Taken before ownership moves to the app. The pointer is valid only as long as the app keeps
    // this store.
    progress = store.get();
    App()->SetDataController(std::move(store));
    Lessons::LessonSession::KeepTryMeLesson("vaz_rhyme_lesson_01");
  }
  void TearDown() override {
    // The profile callback captures this fixture, so it is taken out before the fixture goes away.
    IChildProfile::Install(nullptr);
    AppTest::TearDown();
  }
  // Places the session on a page as if it had just been played. It puts nothing into the progress
  // store, so a test that needs the page cleared must record that itself.
  static void Finished(const std::string& lesson, const std::string& page) {
    Lessons::LessonSession::ChooseLesson(lesson);
    ExerciseInfo info;
    info.strContentID = page;
    Lessons::LessonSession::SetCurrentExercise(info);
  }
  // Returned by reference, so that a test can empty the list between cases.
  static std::vector<std::string>& Opened() { return App()->Learning()->openedExercises; }

  MemoryDataController* progress = nullptr;
  AppProfile profile{"profile-1", 0, 0, {}};
};

TEST_F(ActivityFlowTest, NextActivityIsTheFirstOpenUnclearedPageOfTheFirstUnclearedLesson) {
  struct Case {
    const char* name;
    std::vector<LessonDataInfo> progress;
    std::string expected;
    std::string lesson;
  };
  for (const auto& c : {
           Case{"nothing cleared", {}, "r1_p1", "vaz_rhyme_lesson_01"},
           Case{"first page cleared",
                {{"vaz_rhyme_lesson_01", {"r1_p1"}, "r1_p1"}},
                "r1_p3",
                "vaz_rhyme_lesson_01"},
           // The closed page r1_p2 is never chosen; the lesson is cleared with its two open pages.
           Case{"lesson cleared",
                {{"vaz_rhyme_lesson_01", {"r1_p1", "r1_p3"}, "r1_p3"}},
                "r2_p1",
                "vaz_rhyme_lesson_02"},
       }) {
    // The store carries over from case to case. The cases therefore run from nothing cleared to a
    // whole lesson, and their order matters.
    for (const auto& info : c.progress) progress->Put(info);
    Opened().clear();
    Finished("vaz_rhyme_lesson_01", "r1_p1");
    App()->GoToNextActivity();
    ASSERT_EQ(Opened().size(), 1u) << c.name;
    EXPECT_EQ(Opened().front(), c.expected) << c.name;
    // The chosen lesson has to move along when the next page belongs to another one, as in the
    // last case.
    EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, c.lesson) << c.name;
  }
}

TEST_F(ActivityFlowTest, CurriculumClearedByThisActivityReturnsToTheMap) {
  // r1_p1, r1_p3 and r2_p1 are all the open rhyme pages, so no next page is left. The zentri
  // lesson is still uncleared but belongs to another curriculum and is not taken.
  progress->Put({"vaz_rhyme_lesson_01", {"r1_p1", "r1_p3"}, "r1_p3"});
  progress->Put({"vaz_rhyme_lesson_02", {"r2_p1"}, "r2_p1"});
  struct Case {
    PlayMode mode;
    const char* scene;
  };
  for (auto [mode, scene] : {Case{PlayMode::Learn, "MainScene"}, Case{PlayMode::Play, "TownIntro"}}) {
    Lessons::LessonSession::BeginPlay(mode);
    Lessons::LessonSession::ShowLessonPages();
    Finished("vaz_rhyme_lesson_02", "r2_p1");
    App()->GoToNextActivity();
    ASSERT_TRUE(WaitForScene(scene)) << scene;
    EXPECT_TRUE(Opened().empty());
    // In Learn mode the choice also goes back to the first rhyme lesson, with the state that
    // offers more lessons.
    if (mode == PlayMode::Learn) {
      EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, "vaz_rhyme_lesson_01");
      EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MORELESSON);
    }
  }
}

// With the flag set, the next page comes from the curriculum_loop column of the finished one:
// r1_p1 names r2_p1. Going by progress, which is empty here, would give r1_p1 again.
TEST_F(ActivityFlowTest, ClearedCurriculumLoopsThroughItsPages) {
  App()->Learning()->checkClearCuriculum[0] = true;  // Rhyme
  Finished("vaz_rhyme_lesson_01", "r1_p1");
  App()->GoToNextActivity();
  EXPECT_EQ(Opened(), std::vector<std::string>{"r2_p1"});
}

// The page left behind is kept in beforeExerciseMid while z1_p1 is played. The next
// GoToNextActivity ends the detour, empties that field and returns to the rhyme lesson.
TEST_F(ActivityFlowTest, ReviewDetourReturnsToThePageItWasTakenFrom) {
  Finished("vaz_rhyme_lesson_01", "r1_p1");
  App()->Learning()->suggestedActivityId = "z1_p1";
  App()->GotoAdaptiveActivity();
  EXPECT_FALSE(*GlobalStateData::isAdaptive);  // the review animation plays first
  ASSERT_TRUE(StepUntil([] { return *GlobalStateData::isAdaptive; }));
  EXPECT_TRUE(InScene("AdaptiveLoadingScene"));
  EXPECT_EQ(*GlobalStateData::beforeExerciseMid, "r1_p1");
  EXPECT_EQ(Opened(), std::vector<std::string>{"z1_p1"});
  EXPECT_FALSE(App()->IsAdaptiveActivity());  // never a detour after a detour
  Finished("vaz_zentri_lesson_01", "z1_p1");
  App()->GoToNextActivity();
  EXPECT_FALSE(*GlobalStateData::isAdaptive);
  EXPECT_TRUE(GlobalStateData::beforeExerciseMid->empty());
  // This test records no progress, and still the expected page is r1_p3, the next open one after
  // r1_p1, not r1_p1 itself.
  EXPECT_EQ(Opened().back(), "r1_p3");  // the rhyme lesson goes on
}

TEST_F(ActivityFlowTest, DetourTestFollowsFrequencyAndSkillPreferences) {
  CommonGlobalStateData::accessToken() = "token";
  struct Case {
    const char* name;
    std::string suggestion;
    int frequency;
    int roll;
    // Indexed from 0 by skill number. The skills 1 and 3 of r1_p1 match when element 1 or 3 is
    // set; with only element 2 set nothing matches.
    std::vector<bool> preferences;
    bool expected;
  };
  for (const auto& c : {
           Case{"frequency 0 never", "r1_p1", 0, 0, {true, true, true, true}, false},
           Case{"preferred skill", "r1_p1", 100, 99, {false, false, false, true}, true},
           Case{"no preferred skill", "r1_p1", 100, 0, {false, false, true, false}, false},
           Case{"roll above frequency", "r1_p1", 50, 50, {true, true, true, true}, false},
           // "x" is not a number and 9 is outside the list: both are passed over, 2 counts.
           Case{"bad skills skipped", "r1_p3", 100, 0, {false, false, true}, true},
           Case{"no suggestion", "", 100, 0, {true, true, true, true}, false},
       }) {
    profile.ReviewTime_Frequency = c.frequency;
    profile.ReviewTime_Preferences = c.preferences;
    App()->Learning()->suggestedActivityId = c.suggestion;
    int roll = c.roll;
    // A fixed roll makes the chance testable: the detour needs a roll below the frequency. So 99
    // passes at 100, while 50 fails at 50 and 0 fails at 0.
    App()->reviewRoll = [roll] { return roll; };
    EXPECT_EQ(App()->IsAdaptiveActivity(), c.expected) << c.name;
  }
  // The last case left all skills preferred and the roll at 0, so with the values below only the
  // missing token can refuse the detour.
  CommonGlobalStateData::accessToken() = "";
  App()->Learning()->suggestedActivityId = "r1_p1";
  profile.ReviewTime_Frequency = 100;
  EXPECT_FALSE(App()->IsAdaptiveActivity()) << "not signed in";
}

// A page is the last activity when it is the only open page of its lesson still to clear.
TEST_F(ActivityFlowTest, LastActivityCountsTheOpenPagesStillToClear) {
  Finished("vaz_rhyme_lesson_01", "r1_p3");
  EXPECT_FALSE(App()->CheckLastActivity());  // two open pages, none cleared
  progress->Put({"vaz_rhyme_lesson_01", {"r1_p1"}, "r1_p1"});
  // The closed r1_p2 does not count, so with r1_p1 cleared only the current r1_p3 is left.
  EXPECT_TRUE(App()->CheckLastActivity());
  Finished("vaz_rhyme_lesson_01", "r1_p1");
  EXPECT_FALSE(App()->CheckLastActivity());  // already cleared
  // Without a lesson there are no pages to count, and the answer is false.
  Finished("", "r1_p1");
  EXPECT_FALSE(App()->CheckLastActivity());
}

TEST_F(ActivityFlowTest, RepeatPlaysTheLastExerciseAgain) {
  progress->Put({"vaz_rhyme_lesson_01", {"r1_p1"}, "r1_p1"});
  Finished("vaz_rhyme_lesson_01", "r1_p3");
  // The page comes from the progress record, not from the session: the session stands on r1_p3,
  // but the record ends at r1_p1.
  App()->RepeatExercise();
  EXPECT_EQ(Opened(), std::vector<std::string>{"r1_p1"});
}

TEST_F(ActivityFlowTest, ClearExerciseMarksThePageInTheProgressStore) {
  Finished("vaz_rhyme_lesson_01", "r1_p3");
  bool done = false;
  App()->ClearExercise([&] { done = true; });
  // The callback has run by the time ClearExercise returns with this store, so no stepping is
  // needed.
  EXPECT_TRUE(done);
  ASSERT_NE(progress->GetDataInfo("vaz_rhyme_lesson_01"), nullptr);
  EXPECT_TRUE(progress->GetDataInfo("vaz_rhyme_lesson_01")->IsClearExercise("r1_p3"));
  EXPECT_FALSE(GlobalStateData::IsTutorialContentId("r1_p3"));
  EXPECT_TRUE(GlobalStateData::IsTutorialContentId("r1_p1"));
}

TEST_F(ActivityFlowTest, RewardPopupOpensForANewRewardOnly) {
  std::vector<bool> heard;
  // A reward of -1 means there is none, and the callback hears false at once.
  Lessons::LessonSession::SetReward(-1);
  App()->ShowRewardPopup([&](bool see) { heard.push_back(see); });
  EXPECT_EQ(heard, std::vector<bool>{false});
  // The fixture's one reward row; its program, season and episode make up the title checked below.
  Lessons::LessonSession::SetReward(3);
  App()->ShowRewardPopup([&](bool see) { heard.push_back(see); });
  ASSERT_TRUE(StepUntil([] { return RewardPopupScene::IsShowing(); }));
  EXPECT_EQ(*RewardPopupScene::titleName, "Stories - Season 1: Ep. 2");
  EXPECT_EQ(*RewardPopupScene::programType, 0);
  RewardPopupScene::instance->Get()->OnClickSeeRewardButton();
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  EXPECT_TRUE(*GlobalStateData::isRewardsPopup);
}

// Learning manager that reports whatever play time the test sets, in seconds.
class DailyLearning : public LearningManagerBase {
 public:
  double seconds = 0;
  double GetTodayPlayTime() override { return seconds; }
};

class DailyPopupTest : public ActivityFlowTest {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp starts the app, which builds its learning manager
    // through it. The root object owns the component; the fixture only keeps a pointer to set its
    // time.
    AppScenes::Root().makeLearningManager = [this](Engine::GameObject* root) {
      learning = root->AddComponent<DailyLearning>();
      return learning;
    };
    ActivityFlowTest::SetUp();
  }
  void TearDown() override {
    // The factory captures this fixture and would otherwise outlive it in AppScenes.
    AppScenes::Root().makeLearningManager = nullptr;
    ActivityFlowTest::TearDown();
  }
  // (almost-over, screen time) of the popup opened by one check, or none.
  std::pair<bool, bool> Check(int playedMinutes) {
    learning->seconds = playedMinutes * 60.0;
    *DailySystemPopup::almost = false;
    *DailySystemPopup::screenTime = false;
    bool completed = false;
    App()->ShowDailySystemPopup([&] { completed = true; });
    // The callback runs at once when no popup is due. Otherwise the flags, reset before the call,
    // tell which one was opened.
    if (completed) return {false, false};
    return {*DailySystemPopup::almost, *DailySystemPopup::screenTime};
  }
  DailyLearning* learning = nullptr;
};

TEST_F(DailyPopupTest, AlmostOverFromNinetyPercentThenScreenTimeAtTheLimit) {
  profile.DailyScreenTimeLimit = 60;
  // The checks build on each other. Ninety percent of 60 minutes is 54, so 53 opens nothing and 54
  // the almost-over popup. Each kind then stays away for the rest of the day.
  EXPECT_EQ(Check(53), std::make_pair(false, false));
  EXPECT_EQ(Check(54), std::make_pair(true, false));
  EXPECT_EQ(Check(60), std::make_pair(false, true));   // the almost-over one was shown today
  EXPECT_EQ(Check(70), std::make_pair(false, false));  // both shown today
  // The day of showing is stored per kind under a key that ends in the profile's id, so one
  // child's popup does not use up another's.
  std::string today = Engine::DateTime::Now().ToString("yyyyMMdd");
  EXPECT_EQ(ConfigPlayerPrefs::getString("DAILY_ALMOSTprofile-1"), today);
  EXPECT_EQ(ConfigPlayerPrefs::getString("DAILY_SCREENTIMEprofile-1"), today);
  // A limit of 0 means no limit, so even 500 minutes open nothing. The new id makes sure that the
  // marks stored for profile-1 are not the reason.
  profile.DailyScreenTimeLimit = 0;
  profile.profile_ID = "profile-2";
  EXPECT_EQ(Check(500), std::make_pair(false, false));
}

TEST_F(ActivityFlowTest, TheSecondDelayedActionReplacesTheFirst) {
  std::vector<int> ran;
  App()->StartDelayAction(1.0f, [&] { ran.push_back(1); });
  App()->StartDelayAction(1.0f, [&] { ran.push_back(2); });
  // Well past both delays of one second, so the first action would have run by now if it were
  // still waiting.
  StepSeconds(2.0f);
  EXPECT_EQ(ran, std::vector<int>{2});
}

// The download-size question over the app's own bundle manager: sizes from the served file list.
class DownloadSizeTest : public AppContentTest {};

TEST_F(DownloadSizeTest, DownloadSizeAsksOnlyAboveFiveMegabytes) {
  struct Case {
    const char* bundle;
    std::size_t bytes;
    bool asks;
    std::string text;
  };
  // 5 << 20 is exactly five megabytes and does not ask yet, so the limit itself is still allowed.
  // Six megabytes ask and show the bare number.
  const Case cases[] = {
      {"small", 300 * 1024, false, ""}, {"five", 5 << 20, false, ""}, {"six", 6 << 20, true, "6"}};
  for (const auto& c : cases) AddBundle(c.bundle, c.bytes);
  // Published before the app starts, so that the list it loads already holds the sizes.
  Publish();
  StartApp();
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  ASSERT_TRUE(StartBundles());
  for (const auto& c : cases) {
    std::vector<bool> ok;
    App()->CheckAssetBundleSizeMessageBox(
        "{0}", {c.bundle}, [&](bool go) { ok.push_back(go); }, nullptr);
    // Either the answer has come or a box is up, so one wait serves both kinds of case.
    ASSERT_TRUE(StepUntil([&] { return !ok.empty() || MessageBoxPopup::IsShowing(); })) << c.bundle;
    EXPECT_EQ(MessageBoxPopup::IsShowing(), c.asks) << c.bundle;
    if (c.asks) {
      EXPECT_EQ(BoxText(), c.text);
      MessageBoxPopup::ClickYesButton();
      StepFrames(3);
    }
    // Small and large bundles both end in a single yes; the large one only takes it from the box.
    EXPECT_EQ(ok, std::vector<bool>{true}) << c.bundle;
  }
  // Sizes come from the file list: no bundle was fetched.
  for (const auto& c : cases) EXPECT_EQ(bundleServer.GetCount("content", c.bundle), 0u) << c.bundle;
}

// The base question asks from 1 MB on and, like the app's, records the size and the bundles in
// the download log and writes that record when the answer is yes.
TEST_F(DownloadSizeTest, TheBaseQuestionRecordsTheSizeInTheDownloadLog) {
  AddBundle("six", 6 << 20);
  Publish();
  StartApp();
  ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
  ASSERT_TRUE(StartBundles());
  // The record checked below needs a log manager, so one is created when there is none yet.
  auto* log = AssetBundleManager::DownloadLogManager::Instance();
  if (!log)
    log = Engine::GameObject::Create("DownloadLogManager")
              ->AddComponent<AssetBundleManager::DownloadLogManager>();
  std::vector<bool> ok;
  // The qualified name calls the base class version directly, past the app's own override.
  App()->CommonAppManager::CheckAssetBundleSizeMessageBox(
      "{0}", {"six"}, [&](bool go) { ok.push_back(go); }, nullptr);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), "6");
  MessageBoxPopup::ClickYesButton();
  StepFrames(3);
  EXPECT_EQ(ok, std::vector<bool>{true});
  EXPECT_NE(Engine::Files::ReadAllText(log->FilePath()).find(R"({"bundleList":["six"],"megabyte":6})"),
            std::string::npos);
}

// A question that records what it was asked.
struct RecordingWifiPopup : IWifiPopup {
  int shown = 0;
  std::function<void()> onOptions, onClose;
  // Keeps both callbacks without running them, so the test decides when the question is answered.
  void Show(std::function<void()> options, std::function<void()> close) override {
    ++shown;
    onOptions = std::move(options);
    onClose = std::move(close);
  }
};

TEST_F(ActivityFlowTest, ADownloadOverMobileDataAsksTheInstalledQuestionFirst) {
  AssetBundleManager::AssetbundleManager::SetUseAssetbundle(true);
  // Only the bundle named stored counts as cached, and it may be used on any network.
  FakeBundleStore::Install()->isCached = [](const std::string& name) { return name == "stored"; };
  struct Case {
    const char* name;
    const char* bundle;
    Engine::NetworkReachability network;
    bool cellularAllowed;
    bool popupInstalled;
    bool can;
    int asked;
  };
  for (const auto& c : {
           Case{"stored", "stored", Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, true,
                true, 0},
           Case{"wi-fi", "new", Engine::NetworkReachability::ReachableViaLocalAreaNetwork, false, true, true,
                0},
           Case{"mobile data allowed", "new", Engine::NetworkReachability::ReachableViaCarrierDataNetwork,
                true, true, true, 0},
           Case{"mobile data", "new", Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false,
                true, false, 1},
           Case{"mobile data, no question", "new",
                Engine::NetworkReachability::ReachableViaCarrierDataNetwork, false, false, false, 0},
       }) {
    // Created even when it is not installed, so that its count can be read as 0 in that case too.
    auto popup = std::make_shared<RecordingWifiPopup>();
    IWifiPopup::Install(c.popupInstalled ? popup : nullptr);
    Engine::Reachability::Inject(c.network);
    Engine::Reachability::Poll();
    CommonGlobalStateData::usingCellular() = c.cellularAllowed;
    int finished = 0;
    // Cached bundles, Wi-Fi and allowed mobile data give true. The callback runs in those cases as
    // well; only an open question holds it back.
    EXPECT_EQ(App()->CanDownload(c.bundle, [&] { ++finished; }), c.can) << c.name;
    EXPECT_EQ(popup->shown, c.asked) << c.name;
    // Without the question the caller goes on as if it was closed.
    EXPECT_EQ(finished, c.asked ? 0 : 1) << c.name;
    if (!c.asked) continue;
    // Choosing the options lets the held-back callback run and makes the settings the current
    // scene.
    popup->onOptions();
    EXPECT_EQ(finished, 1) << c.name;
    EXPECT_EQ(App()->GetCurrentScene(), SceneLevel::Settings_Options) << c.name;
  }
  IWifiPopup::Install(nullptr);
}

class TownActivityLearning : public LearningManagerBase {
 public:
  // Names the same page whichever curriculum is asked for, so the cheat has a known target.
  std::string GetCurrentActivity(CurriculumType) override { return "r1_p3"; }
};

class PassCheatTest : public ActivityFlowTest {
 protected:
  void SetUp() override {
    // In place before the base SetUp for the same reason as in DailyPopupTest.
    AppScenes::Root().makeLearningManager = [](Engine::GameObject* root) {
      return root->AddComponent<TownActivityLearning>();
    };
    ActivityFlowTest::SetUp();
  }
  void TearDown() override {
    AppScenes::Root().makeLearningManager = nullptr;
    ActivityFlowTest::TearDown();
  }
};

TEST_F(PassCheatTest, OpensTheTownActivityAsTheLaunchesDoAndClearsIt) {
  // Without the town's curriculum on top the cheat does nothing.
  App()->ClearScene();
  App()->PassActivityCheatOnce();
  // An empty content id shows that no launch was left waiting.
  EXPECT_EQ(ExerciseLaunch::Take().exercise.strContentID, "");
  App()->PushScene(SceneLevel::TownCurriculum);
  App()->PassActivityCheatOnce();
  EXPECT_EQ(ExerciseLaunch::Take().exercise.strContentID, "r1_p3");
  EXPECT_EQ(GlobalStateData::exerciseInfo->strContentID, "r1_p3");
  EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, "vaz_rhyme_lesson_01");
  // The page is cleared some steps after the launch. The record may not exist until then, hence
  // the null check.
  ASSERT_TRUE(StepUntil([&] {
    const auto* record = progress->GetDataInfo("vaz_rhyme_lesson_01");
    return record && record->IsClearExercise("r1_p3");
  }));
}

}  // namespace
