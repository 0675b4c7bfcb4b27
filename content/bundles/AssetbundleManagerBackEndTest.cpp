#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleManagerTest.h"
#include "content/bundles/ContentState.h"
#include "content/bundles/DeviceStorage.h"
#include "content/bundles/StorageAssetbundleInfo.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/scene/Runtime.h"
#include "services/servers/LoopbackHttpServer.h"

namespace {

// Two starts share one data folder: the first stores the bundle over the network, the second must
// reach ready and load it with no request at all.
TEST_F(AssetbundleManagerTest, OfflineTheDeviceCopiesServe) {
  AddBundle("a_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  ASSERT_EQ(RunDownload(), "finished");

  // Next start: offline, the manifest and file list from the device, bundles loaded from storage.
  Engine::Runtime::Reset();
  install.Restart();
  AssetBundleManager::ContentState::IsOfflineMode() = true;
  AssetBundleManager::DeviceStorage::InjectFreeMegabytes([] { return 100; });
  // Taken before the second manager exists, so a request made during its initialisation would also
  // show in the final comparison.
  std::size_t requests = bundleServer.Server().RequestCount();
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  Manager::SetUseCacheStorage(false);
  Manager::Initialize(Settings());
  ASSERT_TRUE(StepUntil([] { return Manager::IsReady(); }));
  ASSERT_NE(Manager::FileInfo(), nullptr);
  bool loaded = false;
  // The flag takes the callback's own result, so a load that reports false leaves the wait below
  // to fail.
  Manager::StartLoadAssetbundle("a_bundle", [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  EXPECT_EQ(bundleServer.Server().RequestCount(), requests);
}

// The content folder is the owner's alone, as the rest of the data folder: whatever the umask.
TEST_F(AssetbundleManagerTest, StoredBundlesAreTheOwnersOnly) {
  // Under 022 a plainly created file ends as 0666 & ~022 = 0644 and a folder as 0755, so the 0600
  // and 0700 expected below can only come from modes set explicitly.
  mode_t umaskBefore = ::umask(022);
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  Manager::AddDownloadList("b_bundle", false);
  ASSERT_EQ(RunDownload(), "finished");
  ::umask(umaskBefore);
  auto mode = [](const std::filesystem::path& path) {
    // Zeroed, so a failed stat yields mode 0 instead of stack garbage; the mask below drops the
    // file type bits and keeps the permissions.
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 0777;
  };
  std::filesystem::path root = Engine::Application::PersistentDataPath() + "/AssetData";
  // The root needs its own check because the recursive iterator visits only what lies below it.
  EXPECT_EQ(mode(root), 0700u);
  // Counts folders as well as files, so that a walk over an empty tree cannot pass unnoticed.
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    EXPECT_EQ(mode(entry.path()), entry.is_directory() ? 0700u : 0600u) << entry.path();
    ++files;
  }
  EXPECT_GE(files, 6);  // two folders, each with its bundle and hash file
}

TEST_F(AssetbundleManagerTest, TheLocalFolderBackEndLoadsWhatLiesThere) {
  auto built = AddBundle("rhyme_common");
  AddBundle("not_copied");
  Publish();
  std::string folder = install.Folder() / "sdcard/content";
  Engine::Files::CreateDirectory(folder);
  Engine::Files::Copy(built.file, folder + "/rhyme_common");
  // The manifest has to lie in the folder under the name given as the last argument of
  // AddSettingsInfo below, or the manager never becomes ready.
  Engine::Files::Copy(std::filesystem::path(buildFolder) / "android", folder + "/android");
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  Manager::SetUseCacheStorage(false);
  auto settings = std::make_shared<AssetBundleManager::AssetbundleSettings>();
  settings->AddSettingsInfo(11, "file://" + folder, "android");
  Manager::Initialize(settings);
  ASSERT_TRUE(StepUntil([] { return Manager::IsReady(); }));
  EXPECT_TRUE(Manager::IsCached("rhyme_common"));
  // The manifest lists this bundle, yet it is not cached: here the answer depends on the file
  // being in the folder.
  EXPECT_FALSE(Manager::IsCached("not_copied"));
  // Switching loading off has no effect with this back end, so the run below still ends with the
  // bundle in memory.
  Manager::SetIsLoadAssetBundle(false);
  EXPECT_TRUE(Manager::IsLoadAssetBundle());
  Manager::ClearDownloadList();
  Manager::AddDownloadList("rhyme_common", false);
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_TRUE(Manager::IsLoadedBundle("rhyme_common"));
  Manager::ClearDownloadList();
  Manager::AddDownloadList("not_copied", false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "not found bundleFile : [" + folder + "/not_copied]");
  // The run finished without a single fetch of the bundle from the content server, so the bytes
  // came from the folder.
  EXPECT_EQ(bundleServer.GetCount("content", "rhyme_common"), 0u);
  // The folder's files are taken as they lie: a bundle whose contents differ from the manifest's
  // hash counts as stored and loads, as a stored bundle of the storage back end does.
  std::vector<uint8_t> other(1000, 7);
  // Written after the failed run and without a new Initialize: the folder is looked at when asked,
  // so the same name now counts as cached.
  Engine::BundleBuilder::WriteZip(folder + "/not_copied", {{"not_copied/data.bin", other}}, false);
  EXPECT_TRUE(Manager::IsCached("not_copied"));
  Manager::ClearDownloadList();
  Manager::AddDownloadList("not_copied", false);
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_TRUE(Manager::IsLoadedBundle("not_copied"));
  // Clearing never deletes a bundle file of the folder.
  Manager::ClearCache();
  EXPECT_TRUE(Engine::Files::FileExists(folder + "/rhyme_common"));
}

// The first half shows that a version already in the cache is not fetched again, the second that a
// cancelled transfer leaves nothing cached.
TEST_F(AssetbundleManagerTest, TheEngineCacheReusesAnUnchangedVersion) {
  AddBundle("a_bundle", 200000);
  Publish();
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  // A precondition: this test leaves the cache switch as it finds it, where the others turn it
  // off.
  ASSERT_TRUE(Manager::UseCacheStorage());
  Manager::Initialize(Settings());
  ASSERT_TRUE(StepUntil([] { return Manager::IsReady(); }));
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "finished");
  std::size_t gets = bundleServer.GetCount("content", "a_bundle");
  // Drops the bundle from memory only. Without this the final IsLoadedBundle could be true from
  // the first run and would say nothing about the cache.
  Manager::UnloadAssetbundle("a_bundle");
  Manager::StartDownloadAssetbundle("a_bundle", false);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
  // An equal count means the second run was served from the cache.
  EXPECT_EQ(bundleServer.GetCount("content", "a_bundle"), gets);
  EXPECT_TRUE(Manager::IsLoadedBundle("a_bundle"));

  // A cancelled transfer ends the run as cancelled.
  Manager::UnloadAssetbundle("a_bundle");
  // The cached version has to go as well, otherwise the next run would need no transfer and there
  // would be nothing to cancel.
  EXPECT_TRUE(Manager::ClearCachedVersion("a_bundle"));
  // The gate keeps the transfer from completing, so progress can be above 0 while the run is still
  // going.
  bundleServer.Stall("content", "a_bundle", 100000, "cache");
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  // Cancelling waits for progress above 0, so the run is stopped in the middle of a transfer and
  // not before it began.
  std::string ended = RunDownload([] {
    if (Manager::Progress() > 0) Manager::CancelDownload();
  });
  // Opened only once the run has ended; earlier, the transfer could complete before the cancel
  // took hold.
  bundleServer.Server().OpenGate("cache");
  EXPECT_EQ(ended, "cancelled");
  EXPECT_FALSE(Manager::IsCached("a_bundle"));
}

}  // namespace

TEST_F(AssetbundleManagerTest, ChangeFileAttributeMakesStoredFilesWritableAgain) {
  auto* manager = Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  // Built directly on the manager, since the attribute change needs neither settings nor a
  // manifest.
  AssetBundleManager::StorageAssetbundleInfo storage(*manager);
  auto mode = [](const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
  };
  // Two levels below the folder passed in, so the change has to descend into subfolders.
  std::string inside = storage.StoragePath() + "/rhyme/deeper/file";
  std::string outside = install.Folder() / "elsewhere/file";
  for (const auto& path : {inside, outside}) {
    Engine::Files::CreateDirectory(std::filesystem::path(path).parent_path().string());
    Engine::Files::WriteAllText(path, "x");
    ::chmod(path.c_str(), 0444);
  }
  // Only the owner's write bit is added: 0444 | 0200 = 0644.
  storage.ChangeFileAttribute(storage.StoragePath() + "/rhyme");
  EXPECT_EQ(mode(inside), 0644u);
  // Only below the content folder.
  storage.ChangeFileAttribute(install.Folder() / "elsewhere");
  // The call on a folder outside the storage path is ignored, so the file stays read-only.
  EXPECT_EQ(mode(outside), 0444u);
}
