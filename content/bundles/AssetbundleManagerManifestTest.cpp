/*
 * Covers what the manifest decides: the manager is not ready until it has arrived, stays unready
 * when it cannot be fetched, and refuses names in it that are not plain bundle names. The tests
 * hold back, fail or replace the manifest file on the loopback server before the manager starts,
 * then look at readiness, events and the disk.
 */
#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleManagerTest.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/JsonText.h"

namespace {

TEST_F(AssetbundleManagerTest, NotReadyBeforeTheManifestArrives) {
  AddBundle("rhyme_common");
  Publish();
  // Held from the first byte and set up before Initialize, so the frames stepped below all fall
  // into the time before the manager is ready.
  bundleServer.Stall("content", "android", 0, "manifest");
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  Manager::SetUseCacheStorage(false);
  Manager::Initialize(Settings());
  StepFrames(5);
  EXPECT_FALSE(Manager::IsReady());
  EXPECT_FALSE(Manager::IsCached("rhyme_common"));
  bool called = false;
  // A load requested now is dropped and not queued; the check at the end finds the callback still
  // silent once the manager is ready.
  Manager::StartLoadAssetbundle("rhyme_common", [&](bool) { called = true; });
  std::optional<bool> initialized;
  Manager::AddOnInitialize([&](bool ok) { initialized = ok; });
  bundleServer.Server().OpenGate("manifest");
  ASSERT_TRUE(StepUntil([&] { return initialized.has_value(); }));
  EXPECT_TRUE(Manager::IsReady());
  // Extra frames give a wrongly queued load time to report.
  StepFrames(3);
  EXPECT_FALSE(called);
}

TEST_F(AssetbundleManagerTest, AManifestThatCannotBeFetchedLeavesTheManagerNotReady) {
  AddBundle("a_bundle");
  Publish();
  bundleServer.Fail("content", "android", 500);
  std::optional<bool> initialized;
  Manager::AddOnInitialize([&](bool ok) { initialized = ok; });
  EXPECT_FALSE(StartManager());
  EXPECT_EQ(initialized, false);
  // The manifest is requested ten times before initialisation gives up and reports false.
  EXPECT_EQ(bundleServer.GetCount("content", "android"), 10u);
  EXPECT_NE(Manager::ErrorMessage(), "");
  EXPECT_FALSE(Manager::IsCached("a_bundle"));
}

TEST_F(AssetbundleManagerTest, UnsafeBundleNamesNeverBecomePaths) {
  AddBundle("a_bundle");
  // A manifest that names bundles which would leave the content folder.
  std::map<std::string, Engine::AssetBundleManifest::Entry> entries{
      {"a_bundle", {bundles["a_bundle"].hash, {}}},
      {"../escape", {bundles["a_bundle"].hash, {}}},
      {"sub/escape", {bundles["a_bundle"].hash, {}}}};
  // Packed by hand, because the manifest has to list names for which no bundle is built.
  Engine::AssetBundleManifest manifest("AssetBundleManifest", entries);
  std::string text = manifest.ToJson().dump();
  Engine::BundleBuilder::WriteZip(
      std::filesystem::path(buildFolder) / "android",
      {{"AssetBundleManifest.json", std::vector<uint8_t>(text.begin(), text.end())}});
  bundleServer.PutFile("content", "android", FileBytes(std::filesystem::path(buildFolder) / "android"));
  bundleServer.PutFile("content", "..", "x");
  ASSERT_TRUE(StartManager());
  for (const char* name : {"../escape", "sub/escape"}) {
    // Emptied for each name, so the second failure cannot be caused by the first name.
    Manager::ClearDownloadList();
    Manager::AddDownloadList(name, false);
    EXPECT_EQ(RunDownload(), "failed") << name;
    EXPECT_FALSE(Manager::IsCached(name)) << name;
    EXPECT_FALSE(Manager::ClearCachedVersion(name)) << name;
  }
  // These are the places the names would resolve to below AssetData: ../escape lands beside it in
  // the data folder, sub/escape creates a folder sub inside it.
  EXPECT_FALSE(Engine::Files::Exists(Engine::Application::PersistentDataPath() + "/escape"));
  EXPECT_FALSE(Engine::Files::Exists(Engine::Application::PersistentDataPath() + "/AssetData/sub"));
}

}  // namespace
