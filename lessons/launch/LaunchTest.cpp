/*
 * Follows a launch from the page id to the scene it opens. The dispatch table is checked alone
 * first; then presses go through LearningManager over small SQL-loaded tables, with the loading
 * scene, download queue and bundle store replaced by fakes that record what they receive. Each
 * scene the fake loading scene is asked for lands in the fixture's opened list, and the stored
 * exercise is read back from GlobalStateData. A launch that opens a scene keeps isPlayExercise
 * false until a frame has passed, so tests call Step before they press again. A derived fixture
 * repeats the path on the sample master data.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "appbase/services/FakeBundleStoreTest.h"
#include "appbase/services/WifiPopup.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/ContentTables.h"
#include "lessons/launch/ExerciseDispatch.h"
#include "lessons/launch/FakeDownloadQueueTest.h"
#include "lessons/launch/FakeLoadingSceneTest.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/device/Reachability.h"
#include "tests/peers/TestInstall.h"

namespace Lessons {

namespace {

using S = SceneLevel;
using T = ExerciseType;

// The indexes lie on both sides of the table's bounds (1 and 10101 around 10100, then 20000/20001
// and 29999/30000), so a row split by index is asked for each of its scenes. AppManagerScene
// counts as a failure because it is the launcher's starting value, not an activity.
TEST(ExerciseDispatchTest, EveryRowChoosesAnActivityScene) {
  for (const auto& row : ExerciseDispatch::All()) {
    // A Column row reads its scene from the content row's text, so it needs a real scene name
    // here. The other rows get "stem_animal", a text the sort activity can turn into a scene.
    ContentRow content{3, row.rule == ExerciseDispatch::Rule::Column ? "Exercise_Match" : "stem_animal"};
    for (int index : {1, 10101, 20000, 20001, 29999, 30000}) {
      auto scene = row.SceneFor(index, content);
      ASSERT_TRUE(scene) << Engine::EnumName(row.type);
      EXPECT_NE(*scene, S::AppManagerScene) << Engine::EnumName(row.type);
    }
    // Compares addresses, not contents: if two rows had the same type, Find could return only one
    // of them and the other would fail here.
    EXPECT_EQ(ExerciseDispatch::Find(row.type), &row);
  }
  // These types have no row. Find answers null for them, so a caller has to test the pointer
  // before it asks for a scene.
  for (T none :
       {T::song, T::book, T::ombrans, T::zentri_color_maze, T::common_additional_fun, T::zentri_maze})
    EXPECT_EQ(ExerciseDispatch::Find(none), nullptr) << Engine::EnumName(none);
}

// The bound is not the same for every row. For rhyme_play 20000 already belongs to the second
// scene, while for the addition quiz and the talk and rhyme rows 20000 is still the first and
// 20001 starts the second; rhyme_pa_pidentity changes at 10101. zentri_voice_recording has three
// ranges: below 20000, 20000 to 29999, and from 30000. A text that names no scene, or an empty one
// where a scene name is needed, gives no scene.
TEST(ExerciseDispatchTest, BoundsCompareTheContentIndexAsWritten) {
  struct Case {
    T type;
    int index;
    std::string column;
    std::optional<S> scene;
  };
  for (const auto& c : {
           Case{T::rhyme_play, 19999, "", S::Exercise_Match},
           Case{T::rhyme_play, 20000, "", S::Exercise_ImagePlay},
           Case{T::zentri2_stem_addition_quiz, 20000, "", S::Exercise_AdditionQuiz},
           Case{T::zentri2_stem_addition_quiz, 20001, "", S::Exercise_AdditionActivity},
           Case{T::talk_demo, 20000, "", S::Exercise_Talk1_Demo},
           Case{T::talk_demo, 20001, "", S::Exercise_Talk2_Demo},
           Case{T::talk_voice_recording, 20001, "", S::Exercise_Talk2_VoiceRecording},
           Case{T::talk_word_search, 20001, "", S::Exercise_WordSearch_Talk2},
           Case{T::rhyme_voice_recording, 20000, "", S::Exercise_rh01_VoiceRecording},
           Case{T::rhyme_voice_recording, 20001, "", S::Exercise_rh02_VoiceRecording},
           Case{T::rhyme_rhyme_detection, 20000, "", S::Rhyme_Exercise_Detection},
           Case{T::rhyme_rhyme_detection, 20001, "", S::Rhyme2_Exercise_Detection},
           Case{T::talk_speaking_activity, 20001, "", S::Talk02_SpeakingActivity},
           Case{T::rhyme_pa_pidentity, 10100, "", S::Rhyme_PhonemeIdentity_scene},
           Case{T::rhyme_pa_pidentity, 10101, "", S::Rhyme2_PhonemeIdentification_scene},
           Case{T::zentri_voice_recording, 19999, "", S::Exercise_Zentri_VoiceRecording},
           Case{T::zentri_voice_recording, 20000, "", S::Exercise_ZentriStem_VoiceRecording},
           Case{T::zentri_voice_recording, 29999, "", S::Exercise_ZentriStem_VoiceRecording},
           Case{T::zentri_voice_recording, 30000, "", S::Exercise_ZentriNature_VoiceRecording},
           Case{T::zentri2_sort, 1, "stem_animal", S::Exercise_SortingAnimal},
           Case{T::zentri2_sort, 1, "jar", S::Exercise_SortingJar},
           Case{T::zentri_counting, 1, "Zentri_Exercise_Numbers_CowFarm", S::Zentri_Exercise_Numbers_CowFarm},
           Case{T::zentri_counting, 1, "NoSuchScene", std::nullopt},
           Case{T::common_memory_game, 1, "", std::nullopt},
       })
    EXPECT_EQ(ExerciseDispatch::Find(c.type)->SceneFor(c.index, {1, c.column}), c.scene)
        << Engine::EnumName(c.type) << " " << c.index;
}

using namespace LessonTables;

// A world with one online learning manager, four pages, one known content row and a loading scene
// that only records. Tests press through learning and read the outcome from opened.
class LaunchTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // a1 takes the helper's defaults, which the tests see as type 61 with content index 10001. a2
    // is a song, a3 cannot get a scene, and "closed" differs from a1 only in its 0.
    Load(Lesson("vaz_rhyme_a") + Page("a1", "vaz_rhyme_a") + Page("a2", "vaz_rhyme_a", 1, "song", 10, 1) +
         Page("a3", "vaz_rhyme_a", 1, "common_memory_game", 87, 5) + Page("closed", "vaz_rhyme_a", 0));
    // Only key 10001 has a content row. Its version 7 is what a launch of a1 must store as
    // masterdataVersion.
    ContentRowLookup::Register("MasterTableRhymePlay", [](int key) -> std::optional<ContentRow> {
      if (key != 10001) return std::nullopt;
      return ContentRow{7, ""};
    });
    auto loading = FakeLoadingScene::Install();
    // Both ways into the loading scene write to the same list, so a test of the scene need not
    // know which was used. Only startLoading brings bundle names.
    loading->startLoadingQueue = [this](S scene) { opened.push_back(scene); };
    loading->startLoading = [this](S scene, std::vector<std::string> bundles) {
      opened.push_back(scene);
      offlineBundles = bundles;
    };
    auto* root = Engine::GameObject::Create("Root");
    learning = root->AddComponent<Lessons::LearningManager>();
    LessonRoot::Current().present = true;
    store = std::make_unique<Lessons::StorageDataController>("p");
    store->Load({});
    // The fixture keeps ownership of the store; the root gets a callback that returns the plain
    // pointer, valid as long as the fixture lives.
    LessonRoot::Current().dataController = [this] { return store.get(); };
    Step();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Peers::TestInstall install;
  Lessons::LearningManager* learning = nullptr;
  std::unique_ptr<Lessons::StorageDataController> store;
  std::vector<S> opened;
  // Filled by startLoading alone; a launch through the queue leaves it empty.
  std::vector<std::string> offlineBundles;
};

TEST_F(LaunchTest, PageLaunchesItsSceneOncePerPress) {
  // Set to false so that the true found after the launch must come from the launch itself.
  SequenceManager::SetShowStart(false);
  learning->GoToExercise("a1");
  // A second press in the same frame. isPlayExercise is still false, so it is dropped and opened
  // holds one scene, not two.
  learning->GoToExercise("a1");
  ASSERT_EQ(opened, (std::vector<S>{S::Exercise_Match}));
  // Type 61 and index 10001 come from the page, version 7 from the content row.
  const auto& info = *GlobalStateData::exerciseInfo;
  EXPECT_EQ(info.strContentID, "a1");
  EXPECT_EQ(info.exerciseType, 61);
  EXPECT_EQ(info.exerciseID, 10001);
  EXPECT_EQ(info.masterdataVersion, 7);
  // The activity scene takes the same exercise, a first play.
  ExerciseLaunch launch = ExerciseLaunch::Take();
  EXPECT_EQ(launch.exercise.strContentID, "a1");
  EXPECT_EQ(launch.row(), 10001);
  EXPECT_EQ(launch.exercise.masterdataVersion, 7);
  EXPECT_TRUE(launch.tutorial);
  EXPECT_FALSE(launch.replay);
  EXPECT_EQ(*GlobalStateData::vaz_lesson_mid, "vaz_rhyme_a");
  EXPECT_TRUE(SequenceManager::ShowStart());
  // Nothing to download: the press is allowed again after the hand-over's frame.
  EXPECT_FALSE(learning->isPlayExercise);
  Step();
  EXPECT_TRUE(learning->isPlayExercise);
  EXPECT_TRUE(*GlobalStateData::isExercisePlayOnce);
}

TEST_F(LaunchTest, MissingBundlesAreQueuedUnderThePageId) {
  auto bundles = FakeBundleStore::Install();
  // Each callback reports one bundle as absent: sounds_common is not loaded, rhyme_play is not
  // cached. Failing either check is enough to be listed. The names compared here are lower case
  // although the launcher lists "Sounds_common", so the store is asked with the lower-cased name
  // while the list keeps the spelling.
  bundles->isLoadedBundle = [](const std::string& name) { return name != "sounds_common"; };
  bundles->isCached = [](const std::string& name) { return name != "rhyme_play"; };
  std::vector<std::string> queued;
  // Flattens name, bundles and common bundles into one list, so a single comparison checks both
  // the content and the order: page id, then the content bundle, then the common one.
  FakeDownloadQueue::Install()->addItem = [&](const std::string& name, std::vector<std::string> bundles,
                                              std::vector<std::string> common) {
    queued.push_back(name);
    queued.insert(queued.end(), bundles.begin(), bundles.end());
    queued.insert(queued.end(), common.begin(), common.end());
    return true;
  };
  learning->GoToExercise("a1");
  EXPECT_EQ(learning->Launcher()->CommonBundles(), (std::vector<std::string>{"Sounds_common"}));
  EXPECT_EQ(queued, (std::vector<std::string>{"a1", "rhyme_play", "Sounds_common"}));
  EXPECT_EQ(learning->Launcher()->TotalBundles(), (std::vector<std::string>{"rhyme_play", "Sounds_common"}));
}

// A download the family agrees to is timed from its start on the stopwatch, when there is one.
TEST_F(LaunchTest, AnAgreedDownloadRestartsTheStopwatch) {
  auto* watch = Engine::GameObject::Create("StopwatchManager")->AddComponent<StopwatchManager>();
  Step();
  // Leaves an old reading of at least 40 ms on the watch. Without it, the check for a small value
  // after the launch would also pass if nothing had been reset.
  watch->StopwatchStart("before");
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  watch->StopwatchStop("before");
  ASSERT_GE(watch->ElapsedMilliseconds(), 40);
  auto bundles = FakeBundleStore::Install();
  bundles->isCached = [](const std::string& name) { return name != "rhyme_play"; };
  FakeDownloadQueue::Install();
  learning->GoToExercise("a1");
  ASSERT_EQ(learning->Launcher()->TotalBundles(), (std::vector<std::string>{"rhyme_play"}));
  // The reading now covers only the time since the download began, so the press itself has to
  // finish within 40 ms.
  EXPECT_LT(watch->ElapsedMilliseconds(), 40);  // reset
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_GE(watch->ElapsedMilliseconds(), 20);  // and running
}

// Three ways to fail: a3 gets no scene, "closed" is a page that may not open, and "nope" has no
// page row. No Step is needed between them, because a refusal allows the next press at once,
// unlike a launch that opens a scene.
TEST_F(LaunchTest, LaunchThatCannotChooseASceneIsRefusedAndTheNextPressWorks) {
  for (const char* page : {"a3", "closed", "nope"}) {
    learning->GoToExercise(page);
    EXPECT_TRUE(opened.empty()) << page;
    EXPECT_TRUE(learning->isPlayExercise) << page;
  }
}

TEST_F(LaunchTest, OfflineRefusesSongsAndHandsTheMissingBundlesToTheLoadingScene) {
  *CommonGlobalStateData::IsOfflineMode = true;
  // The fixture's manager was made before the offline flag was set, so this test makes its own.
  auto* offline = Engine::GameObject::Create("Offline")->AddComponent<Lessons::LearningManager>();
  Step();
  // Everything except common_ui counts as missing.
  FakeBundleStore::Install()->isLoadedBundle = [](const std::string& name) { return name == "common_ui"; };
  offline->GoToExercise("a2");
  Settle();
  ASSERT_TRUE(MessageBoxPopup::IsShowing());
  EXPECT_TRUE(opened.empty());
  // The next press stays blocked while the message box is open; its Yes button allows it again.
  EXPECT_FALSE(offline->isPlayExercise);
  MessageBoxPopup::ClickYesButton();
  EXPECT_TRUE(offline->isPlayExercise);
  offline->GoToExercise("a1");
  EXPECT_EQ(opened, (std::vector<S>{S::Exercise_Match}));
  // The missing bundles go straight to startLoading with the common one first, the reverse of the
  // order in the online queue. common_ui is loaded and so is left out.
  EXPECT_EQ(offlineBundles, (std::vector<std::string>{"Sounds_common", "rhyme_play"}));
}

// A Wi-Fi question that records what it was asked, and with which text.
struct RecordingWifiQuestion : IWifiPopup {
  int plain = 0;
  std::vector<std::string> texts;
  // Neither method keeps or calls its callbacks, so the question is never answered and the launch
  // stays waiting, which is why no scene opens.
  void Show(std::function<void()>, std::function<void()>) override { ++plain; }
  void ShowText(const std::string& text, std::function<void()>, std::function<void()>) override {
    texts.push_back(text);
  }
};

TEST_F(LaunchTest, AStreamOverMobileDataAsksTheWifiQuestionWithTheStreamingText) {
  Load(Lesson("vaz_rhyme_a") +
       "INSERT INTO vaz_reward (vaz_reward_mid, version, activity_id, stream_url, episode_name) VALUES "
       "(1, 1, 'ombrans_01', 'stream/ep1', 'Episode 1');\n");
  auto question = std::make_shared<RecordingWifiQuestion>();
  IWifiPopup::Install(question);
  // A carrier network together with usingCellular false is the state in which the question is
  // expected.
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  Engine::Reachability::Poll();
  CommonGlobalStateData::usingCellular() = false;
  learning->GoToExercise("ombrans_01");
  Settle();
  EXPECT_EQ(question->texts,
            std::vector<std::string>{CommonExtension::ToLocalizedText("COMMON_POPUP_STREAMING_CELLULAR")});
  // The question without a text must not be asked as well.
  EXPECT_EQ(question->plain, 0);
  EXPECT_TRUE(opened.empty());
  // Takes the recording question out again, so that later code does not meet one that never
  // answers.
  IWifiPopup::Install(nullptr);
}

// Offline, whichever screen the press came from, the activity is played once; online the town's
// Play mode goes on and every other mode plays once.
TEST_F(LaunchTest, OfflineEveryLaunchPlaysOnceOnlineOnlyThePlayModeGoesOn) {
  struct Case {
    bool offline;
    PlayMode mode;
    bool playOnce;
  };
  for (const auto& [offline, mode, playOnce] :
       {Case{true, PlayMode::Play, true}, Case{true, PlayMode::Learn, true},
        Case{false, PlayMode::Play, false}, Case{false, PlayMode::Learn, true}}) {
    *CommonGlobalStateData::IsOfflineMode = offline;
    LessonSession::BeginPlay(mode);
    // Made anew for each case, after the offline flag and the play mode are in place.
    auto* manager = Engine::GameObject::Create("Learning")->AddComponent<Lessons::LearningManager>();
    Step();
    // Starts from the opposite of the expected value, so the check passes only if the launch
    // writes the flag. Offline in Play mode expects true, for example, and starts from false.
    LessonSession::SetPlayOnce(!playOnce);
    manager->GoToExercise("a1");
    EXPECT_EQ(*GlobalStateData::isExercisePlayOnce, playOnce) << offline << " " << static_cast<int>(mode);
    // Removes this case's manager before the next one is made.
    Engine::DestroyImmediate(manager->gameObject());
    Step();
  }
}

// The sample master data with the content tables registered as the app does.
class SampleLaunchTest : public LaunchTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first: the sample tables and the registered content tables then
    // replace its small ones. Version 1 in the test below, instead of the fixture's 7, shows that
    // the sample row was used.
    LaunchTest::SetUp();
    SQLite::Database db((Engine::Resources::Root() / "MasterData/master_data_online.bytes").string(),
                        SQLite::OPEN_READONLY);
    Orvane::table::TableBatch batch;
    batch.Read(db, Orvane::StartupTables{});
    batch.PublishAll();
    ContentTables::Register();
  }
};

TEST_F(SampleLaunchTest, SamplePagesOpenTheirScenesWithTheirRowsVersion) {
  learning->GoToExercise("vaz_rhyme_l01_p02");
  ASSERT_EQ(opened, (std::vector<S>{S::Exercise_Match}));
  EXPECT_EQ(GlobalStateData::exerciseInfo->masterdataVersion, 1);
  // Without this frame the second press would be dropped and opened.back() would still be the
  // first scene.
  Step();
  learning->GoToExercise("vaz_rhyme_l01_p01");
  EXPECT_EQ(opened.back(), S::Exercise_FlashCards);
}

TEST_F(SampleLaunchTest, EveryPageOfTheActivitiesLessonOpensAScene) {
  for (const auto& [id, page] : *Orvane::MasterTableVazLessonPage::GetDic()) {
    // A page without a lesson id is treated as having an empty one and is skipped.
    if (page.VazLessonMid.value_or("").find("_sampler_lesson_") == std::string::npos) continue;
    // Compares the count before and after, so each page must open exactly one scene, whichever it
    // is. The Step at the end of the loop allows the next page's press.
    auto before = opened.size();
    learning->GoToExercise(id);
    EXPECT_EQ(opened.size(), before + 1) << id << " opens no scene";
    Step();
  }
}

// The download-only launcher: a bundle that is not loaded and cached is listed lower-cased and
// queued under its name; going to a scene empties the list and opens the loading scene in queue
// mode for that scene at once.
TEST_F(LaunchTest, TheDownloadOnlyLauncherQueuesItsBundleAndOpensTheSceneThroughTheQueue) {
  auto bundles = FakeBundleStore::Install();
  // Every bundle counts as cached, so loading alone decides. "Ready" is found as "ready" and is
  // skipped; "placement_test" is not loaded and is listed.
  bundles->isLoadedBundle = [](const std::string& name) { return name == "ready"; };
  bundles->isCached = [](const std::string&) { return true; };
  std::vector<std::vector<std::string>> queued;
  FakeDownloadQueue::Install()->addItem = [&](const std::string& name, std::vector<std::string> list,
                                              std::vector<std::string> common) {
    std::vector<std::string> item{name};
    item.insert(item.end(), list.begin(), list.end());
    item.insert(item.end(), common.begin(), common.end());
    queued.push_back(item);
    return true;
  };
  GoToAssetsbundleDownload download;
  download.AddBundleList("Ready");
  EXPECT_TRUE(download.TotalBundles().empty());
  EXPECT_TRUE(queued.empty());
  download.AddBundleList("Placement_Test");
  EXPECT_EQ(download.TotalBundles(), (std::vector<std::string>{"placement_test"}));
  // The name appears twice because it is both the queue item's name and its only bundle; the
  // common list is empty.
  EXPECT_EQ(queued, (std::vector<std::vector<std::string>>{{"placement_test", "placement_test"}}));
  // The list is emptied before its size matters, so no confirmation is asked although a bundle was
  // just queued.
  download.GoBundleDownloadScene(S::Exercise_Song);
  EXPECT_TRUE(download.TotalBundles().empty());
  EXPECT_EQ(download.Scene(), S::Exercise_Song);
  EXPECT_EQ(opened, (std::vector<S>{S::Exercise_Song}));
}

}  // namespace

}  // namespace Lessons
