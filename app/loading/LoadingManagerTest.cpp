/*
 * Steps the app frame by frame and watches which scene, message box or bar value turns up, to pin
 * down how the loading scene and the review overlay behave. The bar formula is checked by itself
 * with plain numbers. One fixture runs offline with a counter in place of the collection manager;
 * the other serves two bundles, "a" and "b", from a local server that can stall, fail or count
 * requests. Callbacks write into locals of the test, so the tests wait for the result before they
 * read it.
 */
#include "app/loading/LoadingManager.h"

#include <gtest/gtest.h>

#include "app/root/AppContentTest.h"
#include "app/root/AppTest.h"
#include "content/bundles/AssetbundleDownloadQueue.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "services/servers/LoopbackHttpServer.h"

namespace {

TEST(LoadingBarTest, CurrentBundleShareAfterTheBundlesBefore) {
  struct Case {
    float bar, progress;
    int index, count;
    float expected;
  };
  // The index counts from 1. Half of bundle 2 of 2 gives (1 + 0.5) / 2 = 0.75; in the third case
  // (1 + 0.1) / 2 = 0.55 lies below the bar's 0.8, so 0.8 stays.
  for (auto [bar, p, i, n, expected] : {Case{0, 0.5f, 1, 2, 0.25f}, Case{0, 0.5f, 2, 2, 0.75f},
                                        Case{0.8f, 0.1f, 2, 2, 0.8f},  // never goes back
                                        Case{0, 1.0f, 1, 0, 1.0f}})    // no count counts as one
    EXPECT_FLOAT_EQ(LoadingManager::BarFor(bar, p, i, n), expected) << i << "/" << n;
}

class LoadingSceneTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The embedded default: offline without a server, on to the mode choice.
    AppScenes::Root().forceOffline = true;
    StartApp();
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
    // The root object installs its manager at start; this one counts the opened units.
    CommonDataCollectionManager::SetInstance(units);
  }
  void TearDown() override {
    // Takes the counter out while the app still stands, before the base class tears it down.
    CommonDataCollectionManager::SetInstance(nullptr);
    AppTest::TearDown();
  }
  struct CountingUnits : CommonDataCollectionManager {
    int opened = 0;
    // Does not call the base class, so opening a unit does nothing here but count.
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
    // The case before ended in MainScene. Leaving it first makes the wait for MainScene below
    // prove that this case opened it.
    App()->NextSceneChange(SceneLevel::TownIntro);
    ASSERT_TRUE(WaitForScene("TownIntro"));
    // Read after TownIntro is up, so a unit opened on the way there is not charged to the loading
    // run.
    int before = units->opened;
    c.start([&] { ++finished; });
    ASSERT_TRUE(WaitForScene("MainScene")) << c.name;
    EXPECT_EQ(units->opened, before + 1) << c.name;
    // Queue mode goes before the download list, so a flag left at true would send a later plain
    // start into the wrong mode.
    EXPECT_FALSE(*LoadingManager::isDownloadQueue) << c.name;
  }
  // One call per case; a callback run twice or left out changes the sum.
  EXPECT_EQ(finished, 3);
  EXPECT_TRUE(App()->useAssetBundleSizeMessage);
}

TEST_F(LoadingSceneTest, ReviewAnimationPlaysItsStepsThenHandsOverAndStays) {
  bool finished = false;
  AdaptiveLoadingScene::Show([&] { finished = true; });
  AdaptiveLoadingScene* scene = nullptr;
  ASSERT_TRUE(
      StepUntil([&] { return (scene = Engine::FindObjectOfType<AdaptiveLoadingScene>()) != nullptr; }));
  ASSERT_TRUE(scene->bgImg && scene->reviewImg && scene->particle && scene->fennix.size() == 2);
  // The sign waits at y 1000 and has arrived once y is 0, which is what signIn looks for below.
  EXPECT_FLOAT_EQ(scene->reviewImg->transform()->localPosition().y, 1000);
  EXPECT_FLOAT_EQ(scene->reviewImg->transform()->localPosition().x, 197);
  EXPECT_FALSE(scene->particle->activeSelf());
  EXPECT_LT(scene->fennix_shadow->color().a, 0.1f);
  // When each step is first seen, in seconds after the overlay started.
  const float start = Engine::Time::time();
  float backgroundIn = -1, firstPose = -1, effect = -1, secondPose = -1, signIn = -1, done = -1;
  // A time of -1 means not seen yet. Only the first sighting is stored, and a step that never
  // comes keeps -1 and fails its comparison below.
  auto seen = [&](float& at, bool now) {
    if (at < 0 && now) at = Engine::Time::time() - start;
  };
  ASSERT_TRUE(StepUntil(
      [&] {
        seen(backgroundIn, scene->bgImg->transform()->localPosition().y == 0);
        seen(firstPose, scene->fennix[0]->gameObject()->activeSelf());
        seen(effect, scene->particle->activeSelf());
        seen(secondPose, scene->fennix[1]->gameObject()->activeSelf());
        seen(signIn, scene->reviewImg->transform()->localPosition().y == 0);
        // Stored before the return, so the hand-over gets its time in the same pass that ends the
        // wait.
        seen(done, finished);
        return finished;
      },
      0.01f));
  struct Moment {
    const char* name;
    float at, expected;
  };
  // The rows are not in order of time: the effect is due at 0.2 s, while the background is still
  // sliding in until 0.3 s. The hand-over follows the sign by 1.7 s.
  for (auto [name, at, expected] :
       {Moment{"background in", backgroundIn, 0.3f}, Moment{"first pose", firstPose, 0.3f},
        Moment{"effect", effect, 0.2f}, Moment{"second pose", secondPose, 0.7f},
        Moment{"review sign in", signIn, 1.2f}, Moment{"hand-over", done, 2.9f}})
    EXPECT_NEAR(at, expected, 0.05f) << name;
  // The first pose and the effect are switched off again by the end, while both shadows stay at
  // 0.7.
  EXPECT_FALSE(scene->fennix[0]->gameObject()->activeSelf());
  EXPECT_FALSE(scene->particle->activeSelf());
  EXPECT_NEAR(scene->fennix_shadow->color().a, 0.7f, 1e-3f);
  EXPECT_NEAR(scene->reviewImg_shadow->color().a, 0.7f, 1e-3f);
  // Gives an overlay that closed itself time to disappear before the check.
  Step(0.5f);
  EXPECT_TRUE(InScene(AdaptiveLoadingScene::sceneName));  // its owner hides it
  AdaptiveLoadingScene::Hide();
  ASSERT_TRUE(StepUntil([] { return !InScene(AdaptiveLoadingScene::sceneName); }));
}

// The loading scene over the app's own bundle manager, with bundles on and served by the peer.
class LoadingDownloadTest : public AppContentTest {
 protected:
  void SetUp() override {
    AppContentTest::SetUp();
    AddBundle("a", 1000);
    AddBundle("b", 4000);
    Publish();
    StartApp();
    // Later tests build on this scene: it is where a failed bundle load returns to.
    ASSERT_TRUE(WaitForScene("ProductIntroductionScene"));
    ASSERT_TRUE(StartBundles());
  }
  // Downloads the bundles now, outside the loading scene.
  void Download(std::vector<std::string> names) {
    // The callback writes to this local by reference, so the function waits below until it has
    // run.
    bool finished = false;
    Manager::StartDownloadAssetbundle(
        names, [&] { finished = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return finished; }));
  }
};

TEST_F(LoadingDownloadTest, DownloadModeShowsTheBarThenOpensTheTarget) {
  // Set before loading starts. Holding "b" at half its bytes makes the bar stand still at 0.75, so
  // it can be compared exactly.
  bundleServer.Stall("content", "b", FileBytes(bundles["b"].file).size() / 2, "b-half");
  LoadingManager::AddBundleList(std::vector<std::string>{"a", "b"});
  LoadingManager::StartLoading(SceneLevel::MainScene, false, nullptr);
  // The second of two bundles half through: half the bar for the first, a quarter for the second.
  ASSERT_TRUE(StepUntil([] {
    return Manager::DownloadBundleName() == "b" && LoadingManager::CurrentProgress().value_or(0) >= 0.75f;
  }));
  EXPECT_FLOAT_EQ(*LoadingManager::CurrentProgress(), 0.75f);
  bundleServer.Server().OpenGate("b-half");
  ASSERT_TRUE(WaitForScene("MainScene"));
  // Tests whether there is a bar, not its value: a bar standing at 0 would fail here too.
  EXPECT_FALSE(LoadingManager::CurrentProgress());
  EXPECT_TRUE(Manager::IsCached("a"));
  EXPECT_TRUE(Manager::IsCached("b"));
}

TEST_F(LoadingDownloadTest, DownloadFailureShowsWhatWentWrongAndRestarts) {
  bundleServer.Fail("content", "a", 503);
  LoadingManager::AddBundleList(std::vector<std::string>{"a"});
  LoadingManager::StartLoading(SceneLevel::MainScene, nullptr);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  // Without this check an empty message would still match the text below, with nothing between the
  // brackets.
  ASSERT_FALSE(Manager::ErrorMessage().empty());
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("DNS_FAILURE") + "\n<size=24>(" +
                           Manager::ErrorMessage() + ")</size>");
  EXPECT_FALSE(Manager::IsCached("a"));
  MessageBoxPopup::ClickYesButton();
  ASSERT_TRUE(StepUntil([] { return InScene("IntroScene"); }));
}

TEST_F(LoadingDownloadTest, NoRoomOnTheDeviceShowsTheStorageText) {
  freeMegabytes = 0;
  LoadingManager::AddBundleList(std::vector<std::string>{"a"});
  LoadingManager::StartLoading(SceneLevel::MainScene, nullptr);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(Manager::ErrorMessage(), "Disk full");
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("STORAGE_CAPACITY"));
  // No request went out, so the lack of room is noticed before the download begins.
  EXPECT_EQ(bundleServer.GetCount("content", "a"), 0u);
}

TEST_F(LoadingDownloadTest, FailedBundleLoadGoesBackWhereTheUserCameFrom) {
  // "b" is in the manifest but was never downloaded: it cannot be loaded.
  LoadingManager::StartLoading(SceneLevel::MainScene, std::vector<std::string>{"b"}, nullptr);
  ASSERT_TRUE(StepUntil([] { return MessageBoxPopup::IsShowing(); }));
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("UNKNOWN"));
  EXPECT_FALSE(Manager::IsLoadedBundle("b"));
  // A failed load leads back to the scene before, whereas the failed download above restarts at
  // IntroScene.
  MessageBoxPopup::ClickYesButton();
  ASSERT_TRUE(StepUntil([] { return InScene("ProductIntroductionScene"); }));
}

TEST_F(LoadingDownloadTest, AStoredBundleInTheQueueShowsAFullBarAndNoDownload) {
  Download({"a"});
  // Stored but not loaded: the run loads it from the device, over frames.
  Manager::UnloadAssetbundle("a");
  // Taken after the first download, so the comparison at the end counts only what the queue run
  // requests.
  std::size_t gets = bundleServer.GetCount("content", "a");
  auto& queue = AssetBundleManager::AssetbundleDownloadQueue::Instance();
  ASSERT_TRUE(queue.AddItem("lesson-1", {"a"}, {}, false));
  std::string finishedWith;
  LoadingManager::StartLoadingQueue(SceneLevel::MainScene,
                                    [&](const std::string& item) { finishedWith = item; });
  std::vector<float> bars;
  // Samples the bar at each check while "a" is the current bundle, until the callback delivers the
  // item.
  ASSERT_TRUE(StepUntil([&] {
    if (auto bar = LoadingManager::CurrentProgress(); bar && Manager::DownloadBundleName() == "a")
      bars.push_back(*bar);
    return !finishedWith.empty();
  }));
  ASSERT_TRUE(WaitForScene("MainScene"));
  // The callback receives the name of the queue item, not that of the bundle in it.
  EXPECT_EQ(finishedWith, "lesson-1");
  // With no samples the loop below would pass without checking anything.
  ASSERT_FALSE(bars.empty());
  for (float bar : bars) EXPECT_FLOAT_EQ(bar, 1.0f);
  EXPECT_EQ(bundleServer.GetCount("content", "a"), gets);
}

TEST_F(LoadingDownloadTest, AQueueAlreadyDownloadingStillOpensTheTargetWhenItsItemIsDone) {
  bundleServer.Stall("content", "b", FileBytes(bundles["b"].file).size() / 2, "b-half");
  auto& queue = AssetBundleManager::AssetbundleDownloadQueue::Instance();
  // The last argument, true here, gets the download going at once, before there is a loading
  // scene, as the next line confirms.
  ASSERT_TRUE(queue.AddItem("lesson-2", {"b"}, {}, true));
  ASSERT_TRUE(queue.IsDownloading());
  std::string finishedWith;
  LoadingManager::StartLoadingQueue(SceneLevel::MainScene,
                                    [&](const std::string& item) { finishedWith = item; });
  // The gate opens only once the bar is up; otherwise "b" could finish before the loading scene is
  // there to notice.
  ASSERT_TRUE(StepUntil([] { return LoadingManager::CurrentProgress().has_value(); }));
  bundleServer.Server().OpenGate("b-half");
  ASSERT_TRUE(WaitForScene("MainScene"));
  EXPECT_EQ(finishedWith, "lesson-2");
  EXPECT_TRUE(Manager::IsCached("b"));
  // A single request shows that the scene joined the running download instead of starting another.
  EXPECT_EQ(bundleServer.GetCount("content", "b"), 1u);
}

}  // namespace
