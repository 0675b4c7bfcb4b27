/*
 * Compares the manager with and without the published file list. With it, sizes are summed
 * locally; without it, the manager is still ready through the manifest, asks the server for sizes
 * and checks downloads against the manifest's hash. The last test parses a list on its own to fix
 * how names match.
 */
#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleFileInfo.h"
#include "content/bundles/AssetbundleManagerTest.h"
#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "services/servers/LoopbackHttpServer.h"

namespace {

using AssetBundleManager::AssetbundleFileInfoManager;

TEST_F(AssetbundleManagerTest, SizesComeFromTheFileListWithoutAnyRequest) {
  AddBundle("a_bundle", 1000);
  AddBundle("b_bundle", 2000);
  Publish();
  ASSERT_TRUE(StartManager());
  // The expected size is that of the built bundle file, not the 1000 bytes of content asked for.
  auto a = static_cast<int64_t>(FileBytes(bundles["a_bundle"].file).size());
  auto b = static_cast<int64_t>(FileBytes(bundles["b_bundle"].file).size());
  std::size_t requests = bundleServer.Server().RequestCount();
  std::optional<int64_t> total;
  // Names are lower-cased first, so A_Bundle counts as a_bundle, and a name absent from the list
  // adds 0.
  Manager::CheckAllAssetbundleSize({"A_Bundle", "b_bundle", "missing"},
                                   [&](int64_t bytes) { total = bytes; });
  // No frame is stepped in between, so the callback has already run when the call returns.
  EXPECT_EQ(total, a + b);
  EXPECT_EQ(bundleServer.Server().RequestCount(), requests);
}

TEST_F(AssetbundleManagerTest, WithoutAFileListSizesAreAskedOfTheServer) {
  auto built = AddBundle("a_bundle", 1000);
  AddBundle("b_bundle", 2000);
  Publish(/*withFileList=*/false);
  std::optional<bool> initialized;
  // Added before the start because the event is raised during it.
  Manager::AddOnInitialize([&](bool ok) { initialized = ok; });
  ASSERT_TRUE(StartManager());
  // Ready and successfully initialised are separate: the manifest alone makes the manager ready,
  // while the event reports false.
  EXPECT_EQ(initialized, false);  // the file list could not be fetched
  EXPECT_EQ(Manager::FileInfo(), nullptr);
  auto a = static_cast<int64_t>(FileBytes(built.file).size());
  auto b = static_cast<int64_t>(FileBytes(bundles["b_bundle"].file).size());
  std::optional<int64_t> total;
  Manager::CheckAllAssetbundleSize({"a_bundle", "b_bundle"}, [&](int64_t bytes) { total = bytes; });
  ASSERT_TRUE(StepUntil([&] { return total.has_value(); }));
  EXPECT_EQ(*total, a + b);

  // A stored copy shorter than the size the server reports is removed by the size check.
  std::string folder = StoredFolder("a_bundle");
  Engine::Files::CreateDirectory(folder);
  Engine::Files::WriteAllText(folder + "/a_bundle", FileBytes(built.file).substr(0, 100));
  // The stored hash file holds a space followed by the manifest's hash.
  Engine::Files::WriteAllText(folder + "/a_bundle_hash", " " + built.hash.ToString());
  // True although only 100 bytes are stored: the check goes by the hash file and does not notice
  // the missing contents.
  EXPECT_TRUE(Manager::IsCached("a_bundle"));
  std::optional<int64_t> one;
  Manager::CheckAssetbundleSize("a_bundle", [&](int64_t bytes) { one = bytes; });
  ASSERT_TRUE(StepUntil([&] { return one.has_value(); }));
  // The answer is the full size from the server, not the 100 bytes on the device or the remainder.
  EXPECT_EQ(*one, a);
  EXPECT_FALSE(Manager::IsCached("a_bundle"));
  EXPECT_EQ(Engine::Files::GetFiles(folder), std::vector<std::string>{});
}

TEST_F(AssetbundleManagerTest, WithoutAFileListTheManifestsHashChecksTheDownload) {
  auto built = AddBundle("a_bundle", 1000);
  Publish(/*withFileList=*/false);
  ASSERT_TRUE(StartManager());
  // Read now, because the next AddBundle builds version 2 under the same name.
  const std::string published = FileBytes(built.file);
  // Another version's bytes under the same name: a whole bundle, but not the manifest's.
  AddBundle("a_bundle", 1000, {}, /*version=*/2);
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "the bundle's hash differs from the manifest");
  EXPECT_FALSE(Manager::IsCached("a_bundle"));

  bundleServer.PutFile("content", "a_bundle", published);
  // The list is not filled again: a failed run keeps its names, so starting once more retries
  // them.
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_TRUE(Manager::IsCached("a_bundle"));
  EXPECT_TRUE(Manager::IsLoadedBundle("a_bundle"));
}

TEST_F(AssetbundleManagerTest, FileListEntriesMatchByExactName) {
  AssetbundleFileInfoManager list = AssetbundleFileInfoManager::Parse(
      R"({"assetbundleFileInfos":[{"bundleName":"Rhyme_Common","hash":"","fileSize":5},{"bundleName":"a","hash":"x","fileSize":7}]})");
  // Matching is case-sensitive and the manager lower-cases the names it is given, so a list entry
  // written with capitals is not found for them.
  EXPECT_EQ(list.GetFileInfo("rhyme_common"), nullptr);
  ASSERT_NE(list.GetFileInfo("a"), nullptr);
  EXPECT_EQ(list.GetFileInfo("a")->fileSize, 7);
  EXPECT_THROW(AssetbundleFileInfoManager::Parse("not json"), Engine::ArgumentException);
}

}  // namespace
