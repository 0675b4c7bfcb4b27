#include "app/loading/LoadingManager.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "appbase/services/AppHooks.h"
#include "appbase/services/FakeBundleStoreTest.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace {

TEST(LoadingBarTest, CurrentBundleShareAfterTheBundlesBefore) {
  struct Case {
    float bar, progress;
    int index, count;
    float expected;
  };
  for (auto [bar, p, i, n, expected] : {Case{0, 0.5f, 1, 2, 0.25f}, Case{0, 0.5f, 2, 2, 0.75f},
                                        Case{0.8f, 0.1f, 2, 2, 0.8f},  // never goes back
                                        Case{0, 1.0f, 1, 0, 1.0f}})    // no count counts as one
    EXPECT_FLOAT_EQ(LoadingManager::BarFor(bar, p, i, n), expected) << i << "/" << n;
}

class LoadingSceneTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ConfigPlayerPrefs::setInt(CONFIGIDX::OFFLINE_MODE, 1);
    StartApp();
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
    // The root object installs its manager at start; this one counts the opened units.
    CommonDataCollectionManager::SetInstance(units);
  }
  void TearDown() override {
    CommonDataCollectionManager::SetInstance(nullptr);
    AppHooks::Current() = {};
    AppTest::TearDown();
  }
  struct CountingUnits : CommonDataCollectionManager {
    int opened = 0;
    void DataCollectionUnitOpen() override { ++opened; }
  };
  std::shared_ptr<CountingUnits> units = std::make_shared<CountingUnits>();
};

TEST_F(LoadingSceneTest, NothingToLoadOpensTheTargetAndRecordsTheUnit) {
  struct Case {
    const char* name;
    std::function<void(std::function<void()>)> start;
  };
  int finished = 0;
  for (const auto& c : {
           Case{"empty download list",
                [](auto done) { LoadingManager::StartLoading(SceneLevel::MainScene, done); }},
           Case{"empty queue",
                [](auto done) {
                  LoadingManager::StartLoadingQueue(SceneLevel::MainScene,
                                                    [done](const std::string&) { done(); });
                }},
           Case{"skip",
                [](auto done) {
                  LoadingManager::StartLoadingQueue(SceneLevel::MainScene, true,
                                                    [done](const std::string&) { done(); });
                }},
       }) {
    App()->NextSceneChange(SceneLevel::TownIntro);
    ASSERT_TRUE(WaitForScene("TownIntro"));
    int before = units->opened;
    c.start([&] { ++finished; });
    ASSERT_TRUE(WaitForScene("MainScene")) << c.name;
    EXPECT_EQ(units->opened, before + 1) << c.name;
    EXPECT_FALSE(*LoadingManager::isDownloadQueue) << c.name;
  }
  EXPECT_EQ(finished, 3);
  EXPECT_TRUE(App()->useAssetBundleSizeMessage);
}

TEST_F(LoadingSceneTest, DownloadModeShowsTheBarThenOpensTheTarget) {
  auto& hooks = AppHooks::Current();
  AppHooks::DownloadProgress progress{0, 1, 2, false};
  std::function<void()> finish;
  hooks.downloadList = [] { return std::vector<std::string>{"a", "b"}; };
  hooks.downloadProgress = [&] { return progress; };
  hooks.startBundleDownload = [&](std::vector<std::string>, std::function<void()> done,
                                  std::function<void()>) { finish = done; };
  LoadingManager::StartLoading(SceneLevel::MainScene, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(finish); }));
  progress = {0.5f, 2, 2, false};
  StepFrames(2);
  ASSERT_TRUE(LoadingManager::CurrentProgress());
  EXPECT_FLOAT_EQ(*LoadingManager::CurrentProgress(), 0.75f);
  progress.done = true;
  finish();
  ASSERT_TRUE(WaitForScene("MainScene"));
  EXPECT_FALSE(LoadingManager::CurrentProgress());
}

TEST_F(LoadingSceneTest, DownloadFailureShowsTheFileMissingText) {
  auto& hooks = AppHooks::Current();
  std::function<void()> fail;
  hooks.downloadList = [] { return std::vector<std::string>{"a"}; };
  FakeBundleStore::Install()->errorMessage = [] { return std::string("bundle not found"); };
  hooks.startBundleDownload = [&](std::vector<std::string>, std::function<void()>,
                                  std::function<void()> onFailed) { fail = onFailed; };
  hooks.downloadProgress = [] { return AppHooks::DownloadProgress{0, 1, 1, false}; };
  LoadingManager::StartLoading(SceneLevel::MainScene, nullptr);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(fail); }));
  fail();
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("POPUP_FILE_DOESNOT_EXIST"));
}

TEST_F(LoadingSceneTest, FailedBundleLoadGoesBackWhereTheUserCameFrom) {
  AppHooks::Current().loadAllBundles = [](std::vector<std::string>, std::function<void(bool)> done) {
    done(false);
  };
  LoadingManager::StartLoading(SceneLevel::MainScene, std::vector<std::string>{"a"}, nullptr);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("UNKNOWN"));
  MessageBoxPopup::ClickYesButton();
  ASSERT_TRUE(StepUntil([] { return InScene("ModeSelectScene"); }));
}

TEST_F(LoadingSceneTest, AStoredBundleInTheQueueShowsAFullBar) {
  auto& hooks = AppHooks::Current();
  std::function<void(const std::string&)> complete;
  hooks.queueCount = [] { return 1; };
  FakeBundleStore::Install()->isCached = [](const std::string& name) { return name == "stored"; };
  hooks.downloadBundleName = [] { return std::string("stored"); };
  hooks.startQueue = [&](std::function<void()>, std::function<void(const std::string&)> done) {
    complete = done;
  };
  std::string finishedWith;
  LoadingManager::StartLoadingQueue(SceneLevel::MainScene,
                                    [&](const std::string& item) { finishedWith = item; });
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(complete); }));
  StepFrames(2);
  EXPECT_FLOAT_EQ(*LoadingManager::CurrentProgress(), 1.0f);
  complete("stored");
  ASSERT_TRUE(WaitForScene("MainScene"));
  EXPECT_EQ(finishedWith, "stored");
}

}  // namespace
