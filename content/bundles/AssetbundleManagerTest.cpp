#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/bundles/ContentServerTest.h"
#include "content/bundles/ContentState.h"
#include "content/bundles/StorageAssetbundleInfo.h"
#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"
#include "tests/peers/LoopbackHttpServer.h"

namespace {

using AssetBundleManager::AssetbundleFileInfoManager;

std::string HashFileText(const std::string& folder, const std::string& name) {
  auto bytes = Engine::Files::ReadAllBytes(folder + "/" + name + "_hash");
  return std::string(bytes.begin(), bytes.end());
}

class AssetbundleManagerTest : public ContentServerTest {};

TEST_F(AssetbundleManagerTest, WithBundlesOffEverythingPassesThrough) {
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  std::optional<bool> initialized;
  Manager::AddOnInitialize([&](bool ok) { initialized = ok; });
  Manager::Initialize(nullptr);
  EXPECT_EQ(initialized, true);
  EXPECT_TRUE(Manager::IsReady());
  std::optional<bool> loaded;
  Manager::StartLoadAssetbundle("anything", [&](bool ok) { loaded = ok; });
  EXPECT_EQ(loaded, true);
  EXPECT_TRUE(Manager::IsCached("x"));
  EXPECT_TRUE(Manager::IsLoadedBundle("x"));
  EXPECT_TRUE(Manager::HasBundleNameInManifest("x"));
  EXPECT_EQ(Manager::GetAssetBundle("x"), nullptr);
  int finished = 0;
  Manager::SetOnFinished([&] { ++finished; });
  Manager::StartDownloadAssetbundle("x", true);
  EXPECT_EQ(finished, 1);
  std::optional<int64_t> size;
  Manager::CheckAllAssetbundleSize({"a", "b"}, [&](int64_t bytes) { size = bytes; });
  EXPECT_EQ(size, 0);
}

TEST_F(AssetbundleManagerTest, NotReadyBeforeTheManifestArrives) {
  AddBundle("rhyme_common");
  Publish();
  bundleServer.Stall("content", "android", 0, "manifest");
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  Manager::SetUseCacheStorage(false);
  Manager::Initialize(Settings());
  StepFrames(5);
  EXPECT_FALSE(Manager::IsReady());
  EXPECT_FALSE(Manager::IsCached("rhyme_common"));
  bool called = false;
  Manager::StartLoadAssetbundle("rhyme_common", [&](bool) { called = true; });
  std::optional<bool> initialized;
  Manager::AddOnInitialize([&](bool ok) { initialized = ok; });
  bundleServer.Server().OpenGate("manifest");
  ASSERT_TRUE(StepUntil([&] { return initialized.has_value(); }));
  EXPECT_TRUE(Manager::IsReady());
  StepFrames(3);
  EXPECT_FALSE(called);
}

TEST_F(AssetbundleManagerTest, DownloadsStoreProveAndLoadBundles) {
  AddBundle("sounds_common", 2000);
  AddBundle("rhyme_common", 1500);
  AddBundle("rhyme_flashcard", 3000, {"rhyme_common", "sounds_common"});
  Publish();
  ASSERT_TRUE(StartManager());
  EXPECT_EQ(Manager::FileInfo()->GetFileInfo("rhyme_flashcard")->fileSize,
            static_cast<int64_t>(FileBytes(bundles["rhyme_flashcard"].file).size()));

  Manager::ClearDownloadList();
  Manager::AddDownloadList("Rhyme_Flashcard", true);
  Manager::AddDownloadList("rhyme_flashcard", true);
  EXPECT_EQ(*Manager::DownloadBundleList(),
            (std::vector<std::string>{"rhyme_common", "sounds_common", "rhyme_flashcard"}));
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_EQ(Manager::DownloadIndex(), 4);

  for (const auto& [name, built] : bundles) {
    std::string folder = StoredFolder(name);
    EXPECT_EQ(Engine::Files::GetFiles(folder),
              (std::vector<std::string>{folder + "/" + name, folder + "/" + name + "_hash"}));
    EXPECT_EQ(FileBytes(folder + "/" + name), FileBytes(built.file)) << name;
    EXPECT_EQ(HashFileText(folder, name), std::string(1, '\x20') + built.hash.ToString()) << name;
    EXPECT_TRUE(Manager::IsCached(name));
    EXPECT_TRUE(Manager::IsLoadedBundle(name));
  }
  auto bundle = Manager::GetAssetBundle("Rhyme_Common");
  ASSERT_NE(bundle, nullptr);
  EXPECT_TRUE(bundle->Contains("rhyme_common/data.bin"));
  // The resource facade takes the asset from the loaded bundle.
  EXPECT_NE(::Resources::Load("rhyme_common/data"), nullptr);

  // Loaded bundles complete at once; an unloaded but stored one is loaded from the device.
  std::size_t gets = bundleServer.GetCount("content", "rhyme_common");
  EXPECT_EQ(RunDownload(), "finished");
  Manager::UnloadAsset("rhyme_common", true);
  EXPECT_TRUE(Manager::IsLoadedBundle("rhyme_common"));
  Manager::UnloadAssetbundle("rhyme_common");
  EXPECT_FALSE(Manager::IsLoadedBundle("rhyme_common"));
  Manager::StartDownloadAssetbundle("rhyme_common", false);
  std::string ended;
  Manager::SetOnFinished([&] { ended = "finished"; });
  ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
  EXPECT_TRUE(Manager::IsLoadedBundle("rhyme_common"));
  EXPECT_EQ(bundleServer.GetCount("content", "rhyme_common"), gets);
  EXPECT_TRUE(Manager::HasBundleNameInManifest("Sounds_Common"));
  EXPECT_FALSE(Manager::HasBundleNameInManifest("sounds"));
}

TEST_F(AssetbundleManagerTest, StoredCopiesAreTrustedOnlyWithTheirHash) {
  auto built = AddBundle("rhyme_common");
  Publish();
  ASSERT_TRUE(StartManager());
  std::string folder = StoredFolder("rhyme_common");
  std::string hash = built.hash.ToString();
  std::string upper = hash;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Case {
    const char* what;
    std::optional<std::string> hashFile;
    bool cached;
  };
  for (const auto& c :
       {Case{"prefixed", " " + hash, true}, Case{"without the prefix", hash, true},
        Case{"other digit case", " " + upper, false}, Case{"another hash", " " + std::string(32, '0'), false},
        Case{"no hash file", std::nullopt, false}}) {
    Engine::Files::DeleteDirectory(folder, true);
    Engine::Files::CreateDirectory(folder);
    Engine::Files::WriteAllText(folder + "/rhyme_common", FileBytes(built.file));
    if (c.hashFile) Engine::Files::WriteAllText(folder + "/rhyme_common_hash", *c.hashFile);
    EXPECT_EQ(Manager::IsCached("rhyme_common"), c.cached) << c.what;
    std::size_t gets = bundleServer.GetCount("content", "rhyme_common");
    Manager::UnloadAssetbundle("rhyme_common");
    Manager::ClearDownloadList();
    Manager::AddDownloadList("rhyme_common", false);
    EXPECT_EQ(RunDownload(), "finished") << c.what;
    EXPECT_EQ(bundleServer.GetCount("content", "rhyme_common"), gets + (c.cached ? 0 : 1)) << c.what;
    EXPECT_EQ(HashFileText(folder, "rhyme_common").substr(c.cached ? 0 : 1), c.cached ? *c.hashFile : hash)
        << c.what;
  }
}

TEST_F(AssetbundleManagerTest, FreeSpaceIsCheckedBeforeEachTransfer) {
  AddBundle("a_bundle", 1000);
  AddBundle("b_bundle", 3 * 1048576);
  AddBundle("c_bundle", 1000);
  Publish();
  ASSERT_TRUE(StartManager());
  freeMegabytes = 3;  // b_bundle is bigger than 3 MB: its size is at least the free space
  Manager::ClearDownloadList();
  for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) Manager::AddDownloadList(name, false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "Disk full");
  EXPECT_EQ(Manager::DownloadIndex(), 2);
  EXPECT_TRUE(Manager::IsCached("a_bundle"));
  EXPECT_FALSE(Manager::IsCached("b_bundle"));
  EXPECT_EQ(bundleServer.GetCount("content", "b_bundle"), 0u);

  // A run on the same list resumes with the bundle that failed.
  freeMegabytes = 100;
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_EQ(bundleServer.GetCount("content", "a_bundle"), 1u);

  // A bundle whose stored copy is valid needs no room: it is only loaded.
  freeMegabytes = 0;
  for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) Manager::UnloadAssetbundle(name);
  Manager::StartDownloadAssetbundle("b_bundle", false);
  std::string ended;
  Manager::SetOnFinished([&] { ended = "finished"; });
  Manager::SetOnFailedDownload([&] { ended = "failed"; });
  ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
  EXPECT_EQ(ended, "finished");
  EXPECT_TRUE(Manager::IsLoadedBundle("b_bundle"));
}

TEST_F(AssetbundleManagerTest, ABundleOfExactlyTheFreeSpaceDoesNotFit) {
  AddBundle("a_bundle", 1000);
  Publish(false);
  ASSERT_TRUE(StartManager());
  auto size = static_cast<int64_t>(FileBytes(bundles["a_bundle"].file).size());
  freeMegabytes = 1;
  AssetBundleManager::DeviceStorage::InjectFreeMegabytes([] { return 0; });
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "Disk full");
  EXPECT_GT(size, 0);
}

TEST_F(AssetbundleManagerTest, SignedUrlsAreRenewedAfterTheirTime) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  auto signedRequests = [&] { return peer.MessagesOf(3003).size(); };
  std::size_t atStart = signedRequests();
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_EQ(signedRequests(), atStart + 1);
  auto sent = peer.MessagesOf(3003).back()["paths"];
  EXPECT_EQ(sent, Json::array({bundleServer.FolderUrl("content") + "/a_bundle"}));
  EXPECT_EQ(Manager::FindSignedURL("A_Bundle"),
            Peers::BundleServerPeer::Sign(bundleServer.FolderUrl("content") + "/a_bundle"));

  float fetched = Engine::Time::unscaledTime();
  auto runAt = [&](float age) {
    while (Engine::Time::unscaledTime() - fetched < age - 0.5f) Step(0.5f);
    while (Engine::Time::unscaledTime() - fetched < age) Step(0.001f);
    Manager::UnloadAssetbundle("a_bundle");
    Manager::ClearDownloadList();
    Manager::AddDownloadList("a_bundle", false);
    Manager::SetOnFinished(nullptr);
    Manager::StartDownloadAssetbundle();
  };
  runAt(299.0f);
  EXPECT_EQ(signedRequests(), atStart + 1);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
  runAt(300.5f);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
  EXPECT_EQ(signedRequests(), atStart + 2);
}

TEST_F(AssetbundleManagerTest, AnAnswerWithFewerUrlsPairsNoName) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  // From now on the message server answers every signed-URL request with one URL only.
  std::string lone = Peers::BundleServerPeer::Sign(bundleServer.FolderUrl("content") + "/a_bundle");
  peer.Server().Post(".*", [lone](const httplib::Request&, httplib::Response& res) {
    res.set_content(Json{{"msgType", 3004}, {"errCode", 0}, {"signedURLs", {lone}}}.dump(),
                    "application/json");
  });
  std::optional<bool> done;
  Manager::UpdateSignedURL({"b_bundle", "a_bundle"}, [&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done.has_value(); }));
  EXPECT_EQ(Manager::FindSignedURL("b_bundle"), "");
  EXPECT_EQ(Manager::FindSignedURL("a_bundle"), "");
}

TEST_F(AssetbundleManagerTest, FailedTransfersAreRetriedTenTimes) {
  AddBundle("a_bundle", 5000);
  Publish();
  ASSERT_TRUE(StartManager());
  struct Case {
    const char* what;
    std::function<void()> fault;
    bool succeeds;
    std::size_t gets;
  };
  for (const auto& c : {
           Case{"three errors", [&] { bundleServer.Fail("content", "a_bundle", 500, 3); }, true, 4},
           Case{"always an error", [&] { bundleServer.Fail("content", "a_bundle", 503); }, false, 10},
           Case{"always cut short", [&] { bundleServer.Truncate("content", "a_bundle", 2000); }, false, 10},
           Case{"changed bytes against the file list",
                [&] {
                  bundleServer.PutFile("content", "a_bundle",
                                       FileBytes(bundles["a_bundle"].file).substr(0, 4999) + "!");
                },
                false, 10},
       }) {
    Manager::UnloadAssetbundle("a_bundle");
    Manager::ClearCachedVersion("a_bundle");
    bundleServer.ClearFaults("content", "a_bundle");
    Serve("a_bundle");
    c.fault();
    std::size_t before = bundleServer.GetCount("content", "a_bundle");
    Manager::ClearDownloadList();
    Manager::AddDownloadList("a_bundle", false);
    EXPECT_EQ(RunDownload(), c.succeeds ? "finished" : "failed") << c.what;
    EXPECT_EQ(bundleServer.GetCount("content", "a_bundle") - before, c.gets) << c.what;
    EXPECT_EQ(Manager::IsCached("a_bundle"), c.succeeds) << c.what;
    EXPECT_EQ(Engine::Files::FileExists(StoredFolder("a_bundle") + "/a_bundle_hash"), c.succeeds) << c.what;
    EXPECT_FALSE(Engine::Files::FileExists(StoredFolder("a_bundle") + "/a_bundle.download")) << c.what;
    if (!c.succeeds) {
      EXPECT_FALSE(Manager::ErrorMessage().empty()) << c.what;
    }
  }
}

TEST_F(AssetbundleManagerTest, CancelEndsTheRunAfterTheBundleInProgress) {
  AddBundle("a_bundle");
  AddBundle("b_bundle", 200000);
  AddBundle("c_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  for (bool all : {false, true}) {
    for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) {
      Manager::UnloadAssetbundle(name);
      Manager::ClearCachedVersion(name);
    }
    std::string gate = all ? "b-all" : "b-one";
    bundleServer.Stall("content", "b_bundle", 100000, gate);
    std::string ended;
    Manager::SetOnFinished([&] { ended = "finished"; });
    Manager::SetOnFailedDownload([&] { ended = "failed"; });
    Manager::SetOnCancelDownload([&] { ended = "cancelled"; });
    if (all) {
      Manager::StartDownloadAllAssetbundle();
    } else {
      Manager::ClearDownloadList();
      for (const char* name : {"a_bundle", "b_bundle", "c_bundle"}) Manager::AddDownloadList(name, false);
      Manager::StartDownloadAssetbundle();
    }
    ASSERT_TRUE(
        StepUntil([] { return Manager::DownloadBundleName() == "b_bundle" && Manager::Progress() > 0; }));
    Manager::CancelDownload();
    ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
    bundleServer.Server().OpenGate(gate);
    EXPECT_EQ(ended, all ? "failed" : "cancelled");
    EXPECT_TRUE(Manager::IsCancel());
    EXPECT_TRUE(Manager::IsCached("a_bundle"));
    EXPECT_FALSE(Manager::IsCached("b_bundle"));
    EXPECT_EQ(Engine::Files::GetFiles(StoredFolder("b_bundle")), std::vector<std::string>{});
    EXPECT_FALSE(Manager::IsCached("c_bundle"));
  }
}

TEST_F(AssetbundleManagerTest, SizesComeFromTheFileListWithoutAnyRequest) {
  AddBundle("a_bundle", 1000);
  AddBundle("b_bundle", 2000);
  Publish();
  ASSERT_TRUE(StartManager());
  auto a = static_cast<int64_t>(FileBytes(bundles["a_bundle"].file).size());
  auto b = static_cast<int64_t>(FileBytes(bundles["b_bundle"].file).size());
  std::size_t requests = bundleServer.Server().RequestCount();
  std::optional<int64_t> total;
  Manager::CheckAllAssetbundleSize({"A_Bundle", "b_bundle", "missing"},
                                   [&](int64_t bytes) { total = bytes; });
  EXPECT_EQ(total, a + b);
  EXPECT_EQ(bundleServer.Server().RequestCount(), requests);
}

TEST_F(AssetbundleManagerTest, WithoutAFileListSizesAreAskedOfTheServer) {
  auto built = AddBundle("a_bundle", 1000);
  AddBundle("b_bundle", 2000);
  Publish(/*withFileList=*/false);
  std::optional<bool> initialized;
  Manager::AddOnInitialize([&](bool ok) { initialized = ok; });
  ASSERT_TRUE(StartManager());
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
  Engine::Files::WriteAllText(folder + "/a_bundle_hash", " " + built.hash.ToString());
  EXPECT_TRUE(Manager::IsCached("a_bundle"));
  std::optional<int64_t> one;
  Manager::CheckAssetbundleSize("a_bundle", [&](int64_t bytes) { one = bytes; });
  ASSERT_TRUE(StepUntil([&] { return one.has_value(); }));
  EXPECT_EQ(*one, a);
  EXPECT_FALSE(Manager::IsCached("a_bundle"));
  EXPECT_EQ(Engine::Files::GetFiles(folder), std::vector<std::string>{});
}

TEST_F(AssetbundleManagerTest, WithoutAFileListTheManifestsHashChecksTheDownload) {
  auto built = AddBundle("a_bundle", 1000);
  Publish(/*withFileList=*/false);
  ASSERT_TRUE(StartManager());
  const std::string published = FileBytes(built.file);
  // Another version's bytes under the same name: a whole bundle, but not the manifest's.
  AddBundle("a_bundle", 1000, {}, /*version=*/2);
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "the bundle's hash differs from the manifest");
  EXPECT_FALSE(Manager::IsCached("a_bundle"));

  bundleServer.PutFile("content", "a_bundle", published);
  EXPECT_EQ(RunDownload(), "finished");
  EXPECT_TRUE(Manager::IsCached("a_bundle"));
  EXPECT_TRUE(Manager::IsLoadedBundle("a_bundle"));
}

TEST_F(AssetbundleManagerTest, FileListEntriesMatchByExactName) {
  AssetbundleFileInfoManager list = AssetbundleFileInfoManager::Parse(
      R"({"assetbundleFileInfos":[{"bundleName":"Rhyme_Common","hash":"","fileSize":5},{"bundleName":"a","hash":"x","fileSize":7}]})");
  EXPECT_EQ(list.GetFileInfo("rhyme_common"), nullptr);
  ASSERT_NE(list.GetFileInfo("a"), nullptr);
  EXPECT_EQ(list.GetFileInfo("a")->fileSize, 7);
  EXPECT_THROW(AssetbundleFileInfoManager::Parse("not json"), Engine::ArgumentException);
}

TEST_F(AssetbundleManagerTest, UnsafeBundleNamesNeverBecomePaths) {
  AddBundle("a_bundle");
  // A manifest that names bundles which would leave the content folder.
  std::map<std::string, Engine::AssetBundleManifest::Entry> entries{
      {"a_bundle", {bundles["a_bundle"].hash, {}}},
      {"../escape", {bundles["a_bundle"].hash, {}}},
      {"sub/escape", {bundles["a_bundle"].hash, {}}}};
  Engine::AssetBundleManifest manifest("AssetBundleManifest", entries);
  std::string text = manifest.ToJson().dump();
  Engine::BundleBuilder::WriteZip(
      std::filesystem::path(buildFolder) / "android",
      {{"AssetBundleManifest.json", std::vector<uint8_t>(text.begin(), text.end())}});
  bundleServer.PutFile("content", "android", FileBytes(std::filesystem::path(buildFolder) / "android"));
  bundleServer.PutFile("content", "..", "x");
  ASSERT_TRUE(StartManager());
  for (const char* name : {"../escape", "sub/escape"}) {
    Manager::ClearDownloadList();
    Manager::AddDownloadList(name, false);
    EXPECT_EQ(RunDownload(), "failed") << name;
    EXPECT_FALSE(Manager::IsCached(name)) << name;
    EXPECT_FALSE(Manager::ClearCachedVersion(name)) << name;
  }
  EXPECT_FALSE(Engine::Files::Exists(Engine::Application::PersistentDataPath() + "/escape"));
  EXPECT_FALSE(Engine::Files::Exists(Engine::Application::PersistentDataPath() + "/AssetData/sub"));
}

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
  std::size_t requests = bundleServer.Server().RequestCount();
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  Manager::SetUseCacheStorage(false);
  Manager::Initialize(Settings());
  ASSERT_TRUE(StepUntil([] { return Manager::IsReady(); }));
  ASSERT_NE(Manager::FileInfo(), nullptr);
  bool loaded = false;
  Manager::StartLoadAssetbundle("a_bundle", [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  EXPECT_EQ(bundleServer.Server().RequestCount(), requests);
}

TEST_F(AssetbundleManagerTest, AManifestThatCannotBeFetchedLeavesTheManagerNotReady) {
  AddBundle("a_bundle");
  Publish();
  bundleServer.Fail("content", "android", 500);
  std::optional<bool> initialized;
  Manager::AddOnInitialize([&](bool ok) { initialized = ok; });
  EXPECT_FALSE(StartManager());
  EXPECT_EQ(initialized, false);
  EXPECT_EQ(bundleServer.GetCount("content", "android"), 10u);
  EXPECT_NE(Manager::ErrorMessage(), "");
  EXPECT_FALSE(Manager::IsCached("a_bundle"));
}

TEST_F(AssetbundleManagerTest, LoadingSeveralStopsAtTheFirstFailure) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  AddBundle("c_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  Manager::ClearDownloadList();
  for (const char* name : {"a_bundle", "c_bundle"}) Manager::AddDownloadList(name, false);
  Manager::SetIsLoadAssetBundle(false);
  ASSERT_EQ(RunDownload(), "finished");
  EXPECT_FALSE(Manager::IsLoadedBundle("a_bundle"));
  Manager::SetIsLoadAssetBundle(true);
  std::optional<bool> result;
  Manager::StartLoadAllAssetbundle({"a_bundle", "b_bundle", "c_bundle"}, [&](bool ok) { result = ok; });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(*result);
  EXPECT_TRUE(Manager::IsLoadedBundle("a_bundle"));
  EXPECT_FALSE(Manager::IsLoadedBundle("c_bundle"));
}

// ---- the other back ends ----

TEST_F(AssetbundleManagerTest, TheLocalFolderBackEndLoadsWhatLiesThere) {
  auto built = AddBundle("rhyme_common");
  AddBundle("not_copied");
  Publish();
  std::string folder = install.Folder() / "sdcard/content";
  Engine::Files::CreateDirectory(folder);
  Engine::Files::Copy(built.file, folder + "/rhyme_common");
  Engine::Files::Copy(std::filesystem::path(buildFolder) / "android", folder + "/android");
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  Manager::SetUseCacheStorage(false);
  auto settings = std::make_shared<AssetBundleManager::AssetbundleSettings>();
  settings->AddSettingsInfo(11, "file://" + folder, "android");
  Manager::Initialize(settings);
  ASSERT_TRUE(StepUntil([] { return Manager::IsReady(); }));
  EXPECT_TRUE(Manager::IsCached("rhyme_common"));
  EXPECT_FALSE(Manager::IsCached("not_copied"));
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
  EXPECT_EQ(bundleServer.GetCount("content", "rhyme_common"), 0u);
  // A file whose contents are not the ones the manifest lists is refused like a bad download.
  std::vector<uint8_t> other(1000, 7);
  Engine::BundleBuilder::WriteZip(folder + "/not_copied", {{"not_copied/data.bin", other}}, false);
  Manager::ClearDownloadList();
  Manager::AddDownloadList("not_copied", false);
  EXPECT_EQ(RunDownload(), "failed");
  EXPECT_EQ(Manager::ErrorMessage(), "[not_copied] the bundle's hash differs from the manifest");
  EXPECT_FALSE(Manager::IsLoadedBundle("not_copied"));
  // Clearing never deletes a bundle file of the folder.
  Manager::ClearCache();
  EXPECT_TRUE(Engine::Files::FileExists(folder + "/rhyme_common"));
}

TEST_F(AssetbundleManagerTest, TheEngineCacheReusesAnUnchangedVersion) {
  AddBundle("a_bundle", 200000);
  Publish();
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  Manager::SetUseAssetbundle(true);
  ASSERT_TRUE(Manager::UseCacheStorage());
  Manager::Initialize(Settings());
  ASSERT_TRUE(StepUntil([] { return Manager::IsReady(); }));
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  EXPECT_EQ(RunDownload(), "finished");
  std::size_t gets = bundleServer.GetCount("content", "a_bundle");
  Manager::UnloadAssetbundle("a_bundle");
  Manager::StartDownloadAssetbundle("a_bundle", false);
  ASSERT_TRUE(StepUntil([] { return !Manager::IsDownloading(); }));
  EXPECT_EQ(bundleServer.GetCount("content", "a_bundle"), gets);
  EXPECT_TRUE(Manager::IsLoadedBundle("a_bundle"));

  // A cancelled transfer ends the run as cancelled.
  Manager::UnloadAssetbundle("a_bundle");
  EXPECT_TRUE(Manager::ClearCachedVersion("a_bundle"));
  bundleServer.Stall("content", "a_bundle", 100000, "cache");
  Manager::ClearDownloadList();
  Manager::AddDownloadList("a_bundle", false);
  std::string ended = RunDownload([] {
    if (Manager::Progress() > 0) Manager::CancelDownload();
  });
  bundleServer.Server().OpenGate("cache");
  EXPECT_EQ(ended, "cancelled");
  EXPECT_FALSE(Manager::IsCached("a_bundle"));
}

}  // namespace
