// The offline-mode page over a scripted downloader.
#include <gtest/gtest.h>

#include "accounts/AccountsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "profiles_ui/settings/Setting_OfflineMode.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "profiles_ui/settings/SettingsScenes.h"

namespace ProfilesUi {

namespace {

using AssetBundleManager::DownloadType;

// Replaces the size and download hook of the options with one that only records calls. The page's
// refresh then waits until the test answers, so each test decides when and in what order the sizes
// arrive.
class OfflineModePageTest : public AccountsTest {
 protected:
  // One size request that is still open: the type asked for and the callback that takes its size
  // in MB.
  struct Asked {
    DownloadType type;
    std::function<void(int)> answer;
  };
  void SetUp() override {
    AccountsTest::SetUp();
    SettingsScenes::RegisterScenes();
    ActivityTest::AddSoundManager();
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    auto* root = Engine::GameObject::Create("AppManager-whole");
    // Open loads another scene, and the downloader object has to survive that.
    Engine::DontDestroyOnLoad(root);
    root->AddComponent<AssetBundleManager::DownloadWholeAssetbundles>();
    *Setting_Options::DownloadAllAssets = [this](DownloadType type, std::function<void(int)> answer) {
      // The hook serves two purposes: with a callback it is a size request, kept for the test to
      // answer; without one it is a download order.
      if (answer)
        asked.push_back({type, std::move(answer)});
      else
        downloads.push_back(type);
    };
    ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 0);
  }
  // The hook captures this fixture, so it is cleared before the base class tears down.
  void TearDown() override {
    *Setting_Options::DownloadAllAssets = nullptr;
    AccountsTest::TearDown();
  }
  // Steps twice after loading, before the page is looked up; the result is null if the page did
  // not come up.
  Setting_OfflineMode* Open() {
    Engine::SceneManager::LoadScene("Settings_OfflineMode");
    Step();
    Step();
    return Engine::FindObjectOfType<Setting_OfflineMode>();
  }
  // Counts all requests since the list was last cleared, so a second refresh of nine waits for 18.
  bool WaitAsked(size_t count) {
    return StepUntil([&] { return asked.size() >= count; });
  }
  // Answers the asks from `from` on with the sizes of the types (0 when not listed).
  void AnswerAll(size_t from, std::map<DownloadType, int> sizes) {
    for (size_t i = from; i < asked.size(); ++i)
      asked[i].answer(sizes.count(asked[i].type) ? sizes[asked[i].type] : 0);
  }
  static bool OverlayUp() { return Engine::SceneManager::GetSceneByName(LoadingPopup::sceneName).isLoaded(); }
  // Lists the active rows as object name and size text, such as "Item_0 5 MB". Hidden rows are
  // left out, so a comparison also proves that no other row is up.
  static std::vector<std::string> Shown(Setting_OfflineMode* page) {
    std::vector<std::string> shown;
    for (auto& item : page->offlineItems)
      if (item->gameObject()->activeSelf())
        shown.push_back(item->gameObject()->name() + " " + item->curriculumSizeText->text());
    return shown;
  }

  std::vector<Asked> asked;
  std::vector<DownloadType> downloads;
};

// Runs the page with nothing missing, with small sizes and with large ones. Only the first case
// may switch to offline mode and restart the app.
TEST_F(OfflineModePageTest, ListsWhatIsMissingOrGoesOfflineWhenNothingIs) {
  struct Case {
    std::map<DownloadType, int> sizes;
    std::vector<std::string> shown;
    bool offline;
  };
  for (const auto& c :
       {Case{{}, {}, true},
        Case{{{DownloadType::total, 1}, {DownloadType::zentri, 1}}, {"Item_0 1 MB", "Item_2 1 MB"}, false},
        Case{{{DownloadType::total, 250}, {DownloadType::kivoread, 250}},
             {"Item_0 250 MB", "Item_8 250 MB"},
             false}}) {
    SCOPED_TRACE(c.shown.size());
    // Every case opens the page anew, so the requests of the case before must not count towards
    // the nine. Offline mode is reset as well, since the first case turns it on.
    asked.clear();
    ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 0);
    int restartsBefore = restarts;
    auto* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(WaitAsked(9));
    // The overlay is a scene of its own and may take some steps to load.
    EXPECT_TRUE(StepUntil([] { return OverlayUp(); }));
    // The order of the requests is fixed, and the answers below rely on it: index 8 is the last
    // one.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(asked[i].type, static_cast<DownloadType>(i + 1));
    // The overlay stays until the last answer.
    for (size_t i = 0; i + 1 < 9; ++i)
      asked[i].answer(c.sizes.count(asked[i].type) ? c.sizes.at(asked[i].type) : 0);
    Settle();
    EXPECT_TRUE(page->IsRefreshing());
    EXPECT_TRUE(OverlayUp());
    AnswerAll(8, c.sizes);
    Settle();
    EXPECT_FALSE(page->IsRefreshing());
    // The restart counter runs on through the cases, hence the difference.
    EXPECT_EQ(restarts - restartsBefore, c.offline ? 1 : 0);
    EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE), c.offline ? 1 : 0);
    EXPECT_TRUE(StepUntil([] { return !OverlayUp(); }));
    if (!c.offline) {
      EXPECT_EQ(Shown(page), c.shown);
      // Each visible row adds 42 to a base of 30, so two rows make 114.
      EXPECT_FLOAT_EQ(page->itemParent->sizeDelta().y, 42.0f * c.shown.size() + 30);
      // Pressing an item downloads its type.
      page->offlineItems[0]->OnClickDownload();
      EXPECT_EQ(downloads.back(), DownloadType::total);
    }
  }
}

// All nine sizes of the first pass are zero, which would normally mean going offline. A download
// that ends in between makes them stale, so the page has to ask for all nine again first.
TEST_F(OfflineModePageTest, ADownloadEndingDuringARefreshAsksAgainBeforeGoingOffline) {
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(WaitAsked(9));
  // Stale sizes: all stored, but a download ended before the last answer came.
  for (size_t i = 0; i < 8; ++i) asked[i].answer(0);
  // Runs the completion handler by hand while the ninth answer is still open.
  AssetBundleManager::DownloadWholeAssetbundlesLoadingManger::DownloadComplete()();
  asked[8].answer(0);
  ASSERT_TRUE(WaitAsked(18));
  EXPECT_EQ(restarts, 0);
  EXPECT_TRUE(OverlayUp());
  // A late answer of the first pass is not counted by the second.
  asked[0].answer(7);
  AnswerAll(9, {{DownloadType::total, 3}, {DownloadType::stem, 3}});
  Settle();
  // Still 18: the second pass was not disturbed, so no third one follows.
  EXPECT_EQ(asked.size(), 18u);
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE), 0);
  EXPECT_EQ(Shown(page), (std::vector<std::string>{"Item_0 3 MB", "Item_3 3 MB"}));
  EXPECT_TRUE(StepUntil([] { return !OverlayUp(); }));
}

// A refresh whose sizes cannot be had (a stopped download, the services gone) keeps the rows as
// they were, does not go offline, and leaves no overlay up.
TEST_F(OfflineModePageTest, SizesThatCannotBeHadKeepTheRowsAndLeaveNoOverlay) {
  constexpr int unknown = AssetBundleManager::DownloadWholeAssetbundles::kUnknownSize;
  auto* page = Open();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(WaitAsked(9));
  // A normal first pass puts up two rows, which the failing refreshes below start from.
  AnswerAll(0, {{DownloadType::total, 5}, {DownloadType::rhyme, 5}});
  Settle();
  ASSERT_EQ(Shown(page), (std::vector<std::string>{"Item_0 5 MB", "Item_1 5 MB"}));
  // The order matters, because the second round changes the rows. With every size unknown both
  // rows stay. Then only the total is unknown and the rest are zero, so the rhyme row goes and the
  // total keeps its 5 MB.
  for (bool someKnown : {false, true}) {
    SCOPED_TRACE(someKnown);
    // Requests pile up over the rounds; only those from here on belong to this refresh.
    size_t from = asked.size();
    AssetBundleManager::DownloadWholeAssetbundlesLoadingManger::DownloadComplete()();
    ASSERT_TRUE(WaitAsked(from + 9));
    for (size_t i = from; i < asked.size(); ++i)
      asked[i].answer(someKnown && asked[i].type != DownloadType::total ? 0 : unknown);
    Settle();
    EXPECT_FALSE(page->IsRefreshing());
    EXPECT_EQ(restarts, 0);
    // A single unknown size is enough to stay online, even when all the others are zero.
    EXPECT_EQ(ConfigPlayerPrefs::getInt(CONFIGIDX::OFFLINE_MODE), 0);
    std::vector<std::string> rows{"Item_0 5 MB"};
    if (!someKnown) rows.push_back("Item_1 5 MB");
    EXPECT_EQ(Shown(page), rows);
    EXPECT_TRUE(StepUntil([] { return !OverlayUp(); }));
  }
}

}  // namespace

}  // namespace ProfilesUi
