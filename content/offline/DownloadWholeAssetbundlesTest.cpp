/*
 * Drives the download-everything request and its loading screen against a local content server
 * with small published bundles and a hand-made lesson-page table. The base fixture installs fakes
 * for the app control, the profile and the sessions, and counts restarts and runs of the
 * completion action. Tests start a request or fill the queue themselves, step frames until a box,
 * callback or counter shows the result, and then read the queue, the cache and the global
 * switches. Faults, stalls and gates on the server fix the moment at which a download breaks or
 * waits. Derived fixtures change the bundle sizes, leave out the file list or open the loading
 * scene directly.
 */
#include "content/offline/DownloadWholeAssetbundles.h"
#include "engine/state/CommonGlobalStateData.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <set>

#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/state/GlobalStateData.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleDownloadQueue.h"
#include "content/bundles/ContentServerTest.h"
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/assets/Resources.h"
#include "platform/device/Application.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "records/hooks/RecordStampSource.h"
#include "services/servers/LoopbackHttpServer.h"
#include "web/FakeAppControlTest.h"
#include "web/FakeSignedInTest.h"

namespace {

using namespace AssetBundleManager;

// The signed-in global account as the learning records read it.
class SignedInStamps : public RecordStampSource {
 public:
  // The offline test expects "acc-1" unchanged but the session as "V2_s-1", so the records side
  // adds that prefix.
  std::optional<GlobalAccountIds> GlobalAccountInfo() const override {
    return GlobalAccountIds{"acc-1", "s-1"};
  }
};

// One row of the lesson-page table. The two bundle fields hold lists separated by semicolons, such
// as "rhyme_b;rhyme_a", and an empty text means none.
struct Page {
  const char* id;
  int open;
  const char* activity;
  const char* thumb;
  const char* bundles;
  const char* common;
};

class DownloadWholeAssetbundlesTest : public ContentServerTest {
 protected:
  void SetUp() override {
    ContentServerTest::SetUp();
    // The confirmed download loads the scene by name, so it has to be registered before a test
    // presses OK.
    DownloadWholeAssetbundlesLoadingManger::RegisterScene();
    // Counts every run of the action. Tests wait for 1 as the sign that the run is over and check
    // that it does not run twice.
    DownloadWholeAssetbundlesLoadingManger::DownloadComplete() = [this] { ++completes; };
    FakeAppControl::Install()->reStartApplication = [this] { ++restarts; };
    // The legacy session store holds other ids: the switch must not take them.
    FakeSessionStore::Install("legacy-s", "legacy-acc");
    FakeCurrentProfile::Install("p-1");
    // Starts from the lesson pages, so that the offline switch's change to the lesson list can be
    // seen.
    Lessons::LessonSession::ShowLessonPages();
    AssetbundleDownloadQueue::Init();
    AssetbundleCapacityManager::Instance().Load();
    // The bundles the server really has. "song_bundle" and "never_published" appear in the page
    // table but not here, so queueing either by mistake would ask for a file that does not exist.
    for (const char* name : {"subtitles", "sounds_common", "clicker_scene", "thumb_rhyme", "rhyme_a",
                             "rhyme_b", "rhyme_common", "zentri_a"})
      AddBundle(name, BundleSize(name));
    Publish(WithFileList());
    ASSERT_TRUE(StartManager());
    // Each row covers one case: p1 spells its thumbnail folder with capitals, p2 is a song page,
    // p3 shares bundles with p1, p4 is not open, and the last belongs to another curriculum.
    SetPages({{"vaz_rhyme_l1_p1", 1, "flash", "Thumb_Rhyme/p1", "rhyme_a", "rhyme_common"},
              {"vaz_rhyme_l1_p2", 1, "song", "thumb_rhyme/p2", "song_bundle", ""},
              {"vaz_rhyme_l1_p3", 1, "quiz", "", "rhyme_b;rhyme_a", "rhyme_common"},
              {"vaz_rhyme_l1_p4", 0, "quiz", "", "never_published", ""},
              {"vaz_zentri_l1_p1", 1, "count", "", "zentri_a", ""}});
    whole = Engine::GameObject::Create("AppManager-whole")->AddComponent<DownloadWholeAssetbundles>();
  }
  virtual std::size_t BundleSize(const std::string&) const { return 2000; }
  // Without the file list every size is asked of the content server.
  virtual bool WithFileList() const { return true; }
  static void SetPages(const std::vector<Page>& pages) {
    // The table lives in memory and lasts only for this call; Load has to read it before the
    // database closes at the end.
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
    db.exec(
        "CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, vaz_lesson_mid TEXT, activity_identifier "
        "TEXT, "
        "content_open INTEGER, content_thumb TEXT, bundle TEXT, bundle_common TEXT)");
    for (const auto& p : pages) {
      SQLite::Statement insert(db, "INSERT INTO vaz_lesson_page VALUES (?, 'vaz_rhyme_l1', ?, ?, ?, ?, ?)");
      // The places follow the table's columns, not the struct: the activity is bound before the
      // open flag, although Page has them the other way round.
      insert.bind(1, p.id);
      insert.bind(2, p.activity);
      insert.bind(3, p.open);
      insert.bind(4, p.thumb);
      insert.bind(5, p.bundles);
      insert.bind(6, p.common);
      insert.exec();
    }
    Orvane::MasterTableVazLessonPage::Load(db);
  }
  void StoreAll() {
    // Downloads every published bundle through the manager itself, so that later requests find
    // nothing missing.
    Manager::ClearDownloadList();
    for (const auto& [name, built] : bundles) Manager::AddDownloadList(name, false);
    ASSERT_EQ(RunDownload(), "finished");
  }
  static std::vector<std::string> Names(const std::vector<AssetbundleQueueItem>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) {
      // One line per item, own bundles before the bar and shared ones after it: "page_1: rhyme_a |
      // rhyme_common".
      std::string line = item.ItemName() + ":";
      for (const auto& b : item.BundleNames()) line += " " + b;
      line += " |";
      for (const auto& b : item.CommonBundleNames()) line += " " + b;
      out.push_back(line);
    }
    return out;
  }
  int64_t Bytes(std::initializer_list<const char*> names) {
    int64_t total = 0;
    // Sums the built files as they are served, since a bundle's file need not be as long as the
    // size asked for in BundleSize.
    for (const char* n : names) total += static_cast<int64_t>(FileBytes(bundles.at(n).file).size());
    return total;
  }

  DownloadWholeAssetbundles* whole = nullptr;
  int restarts = 0;
  int completes = 0;
};

TEST_F(DownloadWholeAssetbundlesTest, AConfirmedDownloadStoresEveryMissingBundle) {
  // No callback is given, so the request ends in the confirmation box and keeps its queue.
  whole->StartCheckForDownload(DownloadType::total, nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POP_UP_DOWNLOAD_CONTENT");
  EXPECT_TRUE(whole->IsCheckingDone());
  // The shared bundles travel with the first item; the song page's thumbnail with the next page.
  EXPECT_EQ(
      Names(AssetbundleDownloadQueue::Instance().QueueItems()),
      (std::vector<std::string>{
          "vaz_rhyme_l1_p1: thumb_rhyme rhyme_a | Subtitles Sounds_common Clicker_Scene rhyme_common",
          "vaz_rhyme_l1_p3: thumb_rhyme rhyme_b rhyme_a | rhyme_common", "vaz_zentri_l1_p1: zentri_a |"}));
  // OK opens the loading scene, which downloads the three items and runs the completion action
  // when it finishes.
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return completes == 1; }));
  // The action runs before the scene is unloaded, so a few more frames are needed before the scene
  // can be gone.
  StepFrames(3);
  EXPECT_FALSE(Loaded(DownloadWholeAssetbundlesLoadingManger::kSceneName));
  for (const char* name : {"subtitles", "thumb_rhyme", "rhyme_a", "rhyme_b", "rhyme_common", "zentri_a"})
    EXPECT_TRUE(Manager::IsCached(name)) << name;
  EXPECT_EQ(AssetbundleDownloadQueue::Instance().Count(), 0);
  // Both switches were off during the run; finding them on shows that the end restored them.
  EXPECT_TRUE(AssetbundleDownloadQueue::Instance().IsAutoNextDownload());
  EXPECT_TRUE(Manager::IsLoadAssetBundle());
  EXPECT_FALSE(Manager::IsLoadedBundle("rhyme_a"));  // stored, not loaded

  // Now nothing is missing.
  whole->StartCheckForDownload(DownloadType::total, nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_DOWNLOAD_ALL_SUCCESS");
}

// The sample's own pages: downloading everything brings the bundles the videos' files travel in,
// the read-speaking clips' folder and the episodes' subtitles.
TEST_F(DownloadWholeAssetbundlesTest, TheSampleDownloadBringsTheReadSpeakingClipsAndTheSubtitles) {
  // Opened read-only, as this is the sample's own data file. Its pages take the place of the
  // hand-made ones for this test.
  SQLite::Database db((Engine::Resources::Root() / "MasterData/master_data_online.bytes").string(),
                      SQLite::OPEN_READONLY);
  Orvane::MasterTableVazLessonPage::Load(db);
  whole->StartCheckForDownload(DownloadType::total, nullptr);
  ASSERT_TRUE(WaitForBox());
  std::set<std::string> names;
  // Both lists of each item are gathered, because "Subtitles" travels as a shared bundle and
  // others as a page's own.
  for (const auto& item : AssetbundleDownloadQueue::Instance().QueueItems()) {
    for (const auto& name : item.BundleNames()) names.insert(name);
    for (const auto& name : item.CommonBundleNames()) names.insert(name);
  }
  for (const char* bundle : {"read_speaking", "Subtitles"}) EXPECT_TRUE(names.count(bundle)) << bundle;
}

TEST_F(DownloadWholeAssetbundlesTest, SizeQueriesCountEveryMissingBundle) {
  std::optional<int> megabytes;
  // Asks for zentri_a and the three shared bundles, about 8000 bytes in all, which is far below
  // one megabyte and is raised to 1.
  whole->StartCheckForDownload(DownloadType::zentri, [&](int mb) { megabytes = mb; });
  ASSERT_TRUE(StepUntil([&] { return megabytes.has_value(); }));
  EXPECT_EQ(*megabytes, 1);  // a few kilobytes count as one megabyte
  EXPECT_EQ(AssetbundleDownloadQueue::Instance().Count(), 0);
  StoreAll();
  megabytes.reset();
  whole->StartCheckForDownload(DownloadType::rhyme, [&](int mb) { megabytes = mb; });
  ASSERT_TRUE(StepUntil([&] { return megabytes.has_value(); }));
  // With everything stored the answer is a plain 0: the minimum of 1 applies only when something
  // is missing.
  EXPECT_EQ(*megabytes, 0);
}

// rhyme_a, named by two pages, is big enough that counting it twice adds a megabyte.
class BigBundleTest : public DownloadWholeAssetbundlesTest {
 protected:
  std::size_t BundleSize(const std::string& name) const override {
    // 1200 * 1024 bytes are about 1.17 MB and twice that about 2.34 MB, so a double count shows in
    // whole megabytes.
    return name == "rhyme_a" ? 1200 * 1024 : 2000;
  }
};

TEST_F(BigBundleTest, ABundleNamedByManyPagesIsCountedOnceAndACurriculumWithoutPagesAsksNothing) {
  auto megabytesOf = [&](std::initializer_list<const char*> names) {
    // Uses the same rounding and the same minimum of 1 as the code under test, so the expected
    // figure follows the real file sizes.
    return std::max(1, AssetbundleCapacityManager::ToMegabytes(Bytes(names)));
  };
  const int once = megabytesOf(
      {"subtitles", "sounds_common", "clicker_scene", "thumb_rhyme", "rhyme_a", "rhyme_b", "rhyme_common"});
  // If both figures were equal, the test could not notice a double count, so it stops here.
  ASSERT_LT(once, megabytesOf({"rhyme_a", "rhyme_a"})) << "the fixture tells once from twice";
  struct Case {
    DownloadType type;
    int megabytes;
  };
  // total adds only the small zentri_a, which leaves the megabytes as they are. stem and kivoread
  // match no page id and must answer 0, even though the shared bundles are still missing.
  for (auto [type, expected] : {Case{DownloadType::rhyme, once}, Case{DownloadType::total, once},
                                Case{DownloadType::stem, 0}, Case{DownloadType::kivoread, 0}}) {
    std::optional<int> megabytes;
    whole->StartCheckForDownload(type, [&](int mb) { megabytes = mb; });
    ASSERT_TRUE(StepUntil([&] { return megabytes.has_value(); }));
    EXPECT_EQ(*megabytes, expected) << Engine::EnumName(type);
  }
  // The free-space check takes the same figure: room for it once is enough.
  freeMegabytes = once + 1;
  // The need must be below the free space: once is less than once + 1 and passes, while a figure
  // one megabyte higher would be refused.
  whole->StartCheckForDownload(DownloadType::rhyme, nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_NE(BoxText(), CommonExtension::ToLocalizedText("STORAGE_CAPACITY"));
}

TEST_F(DownloadWholeAssetbundlesTest, TheOfflineCheckSwitchesWhenEverythingIsStored) {
  // Records the scenes it is asked to enter instead of changing them.
  auto* root = Engine::GameObject::Create("AppManager")->AddComponent<FakeAppNavigator>();
  whole->StartCheckForDownload(DownloadType::checkoffline, nullptr);
  // With bundles missing the check opens the offline settings page, leaves no queue behind and
  // does not restart the app.
  ASSERT_TRUE(StepUntil([&] { return !root->entered.empty(); }));
  EXPECT_EQ(root->entered, std::vector<SceneLevel>{SceneLevel::Settings_OfflineMode});
  EXPECT_EQ(AssetbundleDownloadQueue::Instance().Count(), 0);
  EXPECT_EQ(restarts, 0);

  StoreAll();
  // Installed before the second check, because the ids are read at the moment of the switch.
  RecordStampSource::Install(std::make_shared<SignedInStamps>());
  whole->StartCheckForDownload(DownloadType::checkoffline, nullptr);
  // Now nothing is missing, so the same request goes straight into the offline mode, without a
  // box.
  ASSERT_TRUE(StepUntil([&] { return restarts == 1; }));
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE), 1);
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_ACCID), "acc-1");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID), "p-1");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_SESSIONID), "V2_s-1");
  EXPECT_EQ(*GlobalStateData::currentLessonState, LessonState::MORELESSON);
}

TEST_F(DownloadWholeAssetbundlesTest, TheOfflineSwitchWithoutAnAccountKeepsTheDeviceId) {
  StoreAll();
  // Called directly, with no stamp source installed: the account falls back to the device id and
  // the session stays empty, while the legacy store's ids are not used.
  DownloadWholeAssetbundles::GoToOffLineMode();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_ACCID),
            "DEVICE_ID_" + Engine::Application::DeviceUniqueIdentifier());
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_SESSIONID), "");
  EXPECT_EQ(ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID), "p-1");
}

TEST_F(DownloadWholeAssetbundlesTest, FreeSpaceEqualToTheNeedIsRefused) {
  // The small bundles round up to a need of 1 MB, which equals the free space and so must be
  // refused.
  freeMegabytes = 1;
  whole->StartCheckForDownload(DownloadType::total, nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "There is not enough storage space.");
  // The refusal shows its box but leaves the queued items in place; the next request clears them
  // when it starts.
  EXPECT_GT(AssetbundleDownloadQueue::Instance().Count(), 0);
}

TEST_F(DownloadWholeAssetbundlesTest, LosingTheNetworkWhileCheckingShowsItsMessage) {
  // The gate "never" is not opened in this test, which keeps the file list's answer back, so a
  // size cannot bring up another box first.
  bundleServer.Stall("content", "fileInfo", 0, "never");
  // The network is already gone when the request starts, so the watcher finds it missing on its
  // first pass.
  Engine::Reachability::Inject(Engine::NetworkReachability::NotReachable);
  Engine::Reachability::Poll();
  whole->StartCheckForDownload(DownloadType::total, nullptr);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "KIDSAPP_DASHBOARD_ONLINE_REQUIRED");
}

class SizesFromTheServerTest : public DownloadWholeAssetbundlesTest {
 protected:
  // Makes the server answer each size, so a single bundle can be made to fail or to wait.
  bool WithFileList() const override { return false; }
};

// A size that cannot be had ends its request: the asker hears so, and no overlay is left up. A
// stopped download answers a request still waiting at once and its late answer is ignored.
TEST_F(SizesFromTheServerTest, ASizeThatCannotBeHadLeavesNoOverlayAndNoRequestWaiting) {
  constexpr int unknown = DownloadWholeAssetbundles::kUnknownSize;
  std::vector<int> heard;
  // Collects every answer instead of the last one, so that a second call for the same request
  // shows up as a second entry.
  auto hear = [&](int mb) { heard.push_back(mb); };
  // One failing bundle is enough: the whole request answers kUnknownSize and not a partial sum.
  bundleServer.Fail("content", "zentri_a", 503);
  whole->StartCheckForDownload(DownloadType::zentri, hear);
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }));
  Settle();
  EXPECT_EQ(heard, std::vector<int>{unknown});
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
  EXPECT_TRUE(whole->IsCheckingDone());
  EXPECT_EQ(AssetbundleDownloadQueue::Instance().Count(), 0);

  // The download asked for on such a size: a box in words, over no overlay, and nothing queued.
  whole->StartCheckForDownload(DownloadType::total, nullptr);
  ASSERT_TRUE(WaitForBox());
  Settle();
  EXPECT_EQ(BoxText(), "KIDSAPP_DASHBOARD_ONLINE_REQUIRED");
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
  EXPECT_EQ(AssetbundleDownloadQueue::Instance().Count(), 0);
  // Closes the box, so that it cannot be taken for a result of the next part.
  PressOk();
  Settle();

  // The server holds its answer; the download stops meanwhile.
  bundleServer.ClearFaults("content", "zentri_a");
  bundleServer.Stall("content", "zentri_a", 0, "late");
  // The server has counted requests for this bundle before, so the wait below looks for a rise and
  // not for a fixed number.
  std::size_t before = bundleServer.GetCount("content", "zentri_a");
  heard.clear();
  whole->StartCheckForDownload(DownloadType::zentri, hear);
  // The request must have reached the server before the stop; otherwise the test would not cover
  // an answer that is still on its way.
  ASSERT_TRUE(StepUntil([&] { return bundleServer.GetCount("content", "zentri_a") > before; }));
  StepFrames(3);
  ASSERT_TRUE(heard.empty());
  // Answers inside the call, so the next line can check it without stepping a frame.
  DownloadWholeAssetbundles::StopWaiting();
  EXPECT_EQ(heard, std::vector<int>{unknown});
  // Releases the held answer. The frames stepped afterwards give it time to arrive, and the list
  // must still hold one entry.
  bundleServer.Server().OpenGate("late");
  Settle();
  StepFrames(10);
  EXPECT_EQ(heard, std::vector<int>{unknown}) << "the late answer is ignored";
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
}

class LoadingScreenTest : public DownloadWholeAssetbundlesTest {
 protected:
  // Loads the scene directly and skips the request and its box. Items must be queued before this,
  // since the screen finishes at once on an empty queue.
  void Open() {
    Engine::SceneManager::LoadSceneAsync(DownloadWholeAssetbundlesLoadingManger::kSceneName,
                                         Engine::LoadSceneMode::Additive);
    Settle();
  }
  static auto& queue() { return AssetbundleDownloadQueue::Instance(); }
};

TEST_F(LoadingScreenTest, AnEmptyQueueFinishesAtOnce) {
  Open();
  ASSERT_TRUE(StepUntil([&] { return completes == 1; }));
  StepFrames(2);
  EXPECT_FALSE(Loaded(DownloadWholeAssetbundlesLoadingManger::kSceneName));
}

TEST_F(LoadingScreenTest, ProgressCountsItems) {
  // The second item is held before its first byte, which keeps the bar at one finished item of
  // three while the test reads it.
  bundleServer.Stall("content", "rhyme_b", 0, "b");
  queue().AddItem("page_1", {"rhyme_a"}, {}, false);
  queue().AddItem("page_2", {"rhyme_b"}, {}, false);
  queue().AddItem("page_3", {"zentri_a"}, {}, false);
  Open();
  auto* screen = Engine::GameObject::Find("DownloadWholeAssetBundleCanvas")
                     ->GetComponent<DownloadWholeAssetbundlesLoadingManger>();
  ASSERT_TRUE(StepUntil([&] { return screen->Progress() > 0; }));
  // 1/3 counts items: the item held back adds nothing until it is complete.
  EXPECT_FLOAT_EQ(screen->Progress(), 1.0f / 3);
  bundleServer.Server().OpenGate("b");
  ASSERT_TRUE(StepUntil([&] { return completes == 1; }));
  EXPECT_TRUE(Manager::IsCached("zentri_a"));
}

// Two pages naming the same bundle: the second item has nothing left to fetch and finishes as
// soon as it starts, and the run still goes on to its end.
TEST_F(LoadingScreenTest, AnItemStoredByTheOneBeforeItFinishesTheRun) {
  // page_1 fetches both bundles, page_2 finds them stored and completes inside its start, and
  // page_3 has only zentri_a left to fetch. A lost signal from page_2 would leave the run hanging.
  queue().AddItem("page_1", {"rhyme_a"}, {"rhyme_common"}, false);
  queue().AddItem("page_2", {"rhyme_a"}, {"rhyme_common"}, false);
  queue().AddItem("page_3", {"rhyme_a", "zentri_a"}, {}, false);
  Open();
  auto* screen = Engine::GameObject::Find("DownloadWholeAssetBundleCanvas")
                     ->GetComponent<DownloadWholeAssetbundlesLoadingManger>();
  ASSERT_TRUE(StepUntil([&] { return completes == 1; }));
  EXPECT_FLOAT_EQ(screen->Progress(), 1.0f);
  EXPECT_TRUE(Manager::IsCached("zentri_a"));
  EXPECT_EQ(queue().Count(), 0);
}

TEST_F(LoadingScreenTest, CancelEmptiesTheQueueAndClosesTheScreen) {
  // The server stops after 1000 bytes, so the download has begun but cannot finish while the test
  // presses Cancel.
  bundleServer.Stall("content", "rhyme_a", 1000, "a");
  queue().AddItem("page_1", {"rhyme_a"}, {}, false);
  queue().AddItem("page_2", {"rhyme_b"}, {}, false);
  Open();
  ASSERT_TRUE(StepUntil([] { return Manager::Progress() > 0; }));
  Engine::GameObject::Find("DownloadWholeAssetBundleCanvas/CancelButton")
      ->GetComponent<Engine::Button>()
      ->onClick.Invoke();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_DOWNLOAD_ALL_CANCEL");
  PressOk();
  // The scene goes although the server still holds the transfer: cancelling does not wait for it.
  ASSERT_TRUE(StepUntil([&] { return !Loaded(DownloadWholeAssetbundlesLoadingManger::kSceneName); }));
  bundleServer.Server().OpenGate("a");
  // The cancel runs the completion action once, and the ended run must not finish normally and run
  // it again.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(queue().Count(), 0);
  EXPECT_TRUE(queue().IsAutoNextDownload());
  EXPECT_TRUE(Manager::IsLoadAssetBundle());
  // The bytes received before the cancel must not count as a stored bundle.
  EXPECT_FALSE(Manager::IsCached("rhyme_a"));
}

TEST_F(LoadingScreenTest, AFailedItemShowsItsReasonAndRestarts) {
  queue().AddItem("page_1", {"rhyme_a"}, {}, false);
  // With no space left the item fails while it downloads, and the box must give the storage reason
  // instead of the general network message.
  freeMegabytes = 0;
  Open();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "There is not enough storage space.");
  PressOk();
  EXPECT_EQ(restarts, 1);
}

// A broken transfer: the box says it in words, keeps the transfer's text for the log, and its
// OK, tapped where it is drawn over the screen's Cancel, restarts the app.
TEST_F(LoadingScreenTest, ABrokenDownloadsBoxSpeaksInWordsAndItsOkTakesTheTap) {
  bundleServer.Fail("content", "rhyme_a", 503);
  queue().AddItem("page_1", {"rhyme_a"}, {}, false);
  // Has to exist before the scene opens, or it would miss the line written when the transfer
  // fails.
  Engine::LogCapture log;
  Open();
  ASSERT_TRUE(WaitForBox());
  Settle();
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("DNS_FAILURE"));
  EXPECT_TRUE(log.Contains("the download stopped : ")) << "the transfer's text goes to the log";
  // A failure leaves the screen loaded beneath its box, which is what makes the tap checks below
  // meaningful.
  ASSERT_TRUE(Loaded(DownloadWholeAssetbundlesLoadingManger::kSceneName));
  // A tap goes by screen position, unlike Invoke on the button, so it also tests which of the
  // overlapping buttons receives it.
  Tap("MessagePopupScene/Panel/OneButtonGroup/YesButton");
  EXPECT_EQ(restarts, 1);
  Settle();
  EXPECT_FALSE(MessageBoxPopup::IsShowing()) << "the tap reached no Cancel beneath";
  // The box's lower edge lies over the screen's Cancel: a tap there is the box's too.
  MessageBoxPopup::ShowMessageBox("Again", nullptr);
  Settle();
  // Aims at the screen's Cancel while the box covers it. Had Cancel received the tap, the box
  // would now ask about cancelling instead of saying "Again".
  Tap("DownloadWholeAssetBundleCanvas/CancelButton");
  Settle();
  EXPECT_EQ(BoxText(), "Again");
}

TEST_F(LoadingScreenTest, MobileDataWithoutTheCellularOptionStopsTheRun) {
  // Holds the first item part-way, so the change of network falls within a running download.
  bundleServer.Stall("content", "rhyme_a", 1000, "a");
  queue().AddItem("page_1", {"rhyme_a"}, {}, false);
  queue().AddItem("page_2", {"rhyme_b"}, {}, false);
  // With the option off mobile data counts as unusable, though the network itself is there; this
  // gives "NOUSEWIFI" and not the offline message.
  CommonGlobalStateData::usingCellular() = false;
  Open();
  ASSERT_TRUE(StepUntil([] { return Manager::Progress() > 0; }));
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  Engine::Reachability::Poll();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "NOUSEWIFI");
  // The queue is emptied before the box is answered, so page_2 is not started while the user
  // reads.
  EXPECT_EQ(queue().Count(), 0);
  bundleServer.Server().OpenGate("a");
  PressOk();
  // OK closes the screen here and does not restart the app, as it does after a failed transfer.
  ASSERT_TRUE(StepUntil([&] { return !Loaded(DownloadWholeAssetbundlesLoadingManger::kSceneName); }));
  EXPECT_TRUE(queue().IsAutoNextDownload());
}

}  // namespace
