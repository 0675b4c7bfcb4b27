// The intro over the app's own bundle manager: the wait for it and the preload bar.
#include <gtest/gtest.h>

#include <optional>

#include "app/intro/IntroManager.h"
#include "app/root/AppContentTest.h"
#include "appbase/services/FakeChildProfileTest.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DownloadLogManager.h"
#include "platform/device/Files.h"
#include "services/servers/LoopbackHttpServer.h"

namespace {

// The intro over the app's own bundle manager, with bundles on and served by the peer.
class IntroBundlesTest : public AppContentTest {
 protected:
  // The store exists and the profile has a level, so neither of them holds the intro and the
  // bundles decide how long it stays.
  void SetUp() override {
    AppContentTest::SetUp();
    auto child = FakeChildProfile::Install();
    child->storeExists = [] { return true; };
    child->profile = [] { return std::optional<AppProfile>(AppProfile{"p1", 0, 0, {}, 3}); };
  }
  static IntroManager* Intro() { return IntroManager::_instance->Get(); }
};

TEST_F(IntroBundlesTest, WaitsForTheBundleManagerThenGoesOn) {
  AddBundle("a");
  Publish();
  // The server holds the manifest back from its first byte until the gate of that name is opened.
  bundleServer.Stall("content", "android", 0, "manifest");
  UseServedBundlesAtStart();
  // Without this the 4.5 s splash alone could explain why the intro is still there after three
  // seconds.
  CommonIntroManager::SetInitialExecution(false);
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  StepSeconds(3.0f);
  EXPECT_TRUE(InScene("IntroScene"));
  EXPECT_FALSE(AssetBundleManager::AssetBundleManagerInitializer::IsInitialized());
  bundleServer.Server().OpenGate("manifest");
  ASSERT_TRUE(StepUntil([] { return !InScene("IntroScene"); }));
  EXPECT_TRUE(Manager::IsReady());
  EXPECT_TRUE(Manager::HasBundleNameInManifest("a"));
}

TEST_F(IntroBundlesTest, PreloadBarFollowsTheBundlesInTurn) {
  for (const char* name : {"a", "b", "c", "d"}) AddBundle(name, 4000);
  Publish();
  UseServedBundlesAtStart();
  // Stopping a transfer at a known byte makes the bar stand still at a value that can be worked
  // out.
  bundleServer.Stall("content", "a", FileBytes(bundles["a"].file).size() / 2, "a-half");
  bundleServer.Stall("content", "d", 1600, "d-part");
  CommonIntroManager::SetInitialExecution(false);
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  ASSERT_NE(Intro(), nullptr);
  // The flow reads this list when it reaches the preload step, so it has to be filled before then.
  Intro()->preloadResourceNames = {"a", "b", "c", "d"};
  // Half of the first of four bundles, then the first three and part of the fourth.
  ASSERT_TRUE(StepUntil([] { return Manager::DownloadBundleName() == "a" && Intro()->BarValue() > 0.1f; }));
  // Half of one bundle in four: 0.5 / 4 = 0.125.
  EXPECT_NEAR(Intro()->BarValue(), 0.125f, 0.001f);
  bundleServer.Server().OpenGate("a-half");
  ASSERT_TRUE(StepUntil([] { return Manager::DownloadBundleName() == "d" && Intro()->BarValue() > 0.8f; }));
  float bar = Intro()->BarValue();
  // Three whole bundles make 0.75, and the fourth adds a quarter of its loaded share. If the file
  // had 4000 bytes, 1600 of them would add 0.1 and the bar would stand at 0.85. The real size is
  // read from the file.
  EXPECT_NEAR(bar, 0.75f + 0.25f * 1600 / FileBytes(bundles["d"].file).size(), 0.001f);
  bundleServer.Server().OpenGate("d-part");
  ASSERT_TRUE(StepUntil([] { return !InScene("IntroScene"); }));
  for (const char* name : {"a", "b", "c", "d"}) EXPECT_TRUE(Manager::IsCached(name)) << name;
}

TEST_F(IntroBundlesTest, PreloadFetchesTheNamedBundlesAloneAndLogsTheAverageSpeed) {
  // "scene" depends on "shared", but only "scene" is named. The preload adds no dependencies, so
  // "shared" must be neither cached nor requested.
  AddBundle("scene", 3000, {"shared"});
  AddBundle("shared", 3000);
  Publish();
  UseServedBundlesAtStart();
  // The intro's finish handler writes the speed only if a log manager exists, so one is made
  // before the start and kept across scene loads.
  auto* logObject = Engine::GameObject::Create("DownloadLogManager");
  Engine::DontDestroyOnLoad(logObject);
  auto* log = logObject->AddComponent<AssetBundleManager::DownloadLogManager>();
  CommonIntroManager::SetInitialExecution(false);
  StartApp();
  ASSERT_TRUE(WaitForLogin());
  ASSERT_NE(Intro(), nullptr);
  Intro()->preloadResourceNames = {"scene"};
  ASSERT_TRUE(StepUntil([] { return !InScene("IntroScene"); }));
  EXPECT_TRUE(Manager::IsCached("scene"));
  EXPECT_FALSE(Manager::IsCached("shared"));
  EXPECT_EQ(bundleServer.GetCount("content", "shared"), 0u);
  std::string written = Engine::Files::ReadAllText(log->FilePath());
  EXPECT_NE(
      written.find("{\"averageDownloadSpeedKbps\":" + std::to_string(Manager::AverageDownloadSpeed()) + "}"),
      std::string::npos)
      << written;
}

}  // namespace
