/*
 * Runs the bundle manager end to end on the content-server fixture and checks what it stores,
 * loads and reports. A server-backed test adds bundles, publishes them, starts the manager and
 * then uses its static interface, so the list, flags and callbacks set by one step are still in
 * force for the next. Results come through callbacks that fill a local variable, and the test
 * steps the world until that variable changes. Server request counts show whether a bundle was
 * transferred or taken from the device.
 */
#include "content/bundles/AssetbundleManager.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleManagerTest.h"
#include "engine/resources/Resources.h"
#include "platform/device/Files.h"

AssetbundleManagerTest::AssetbundleManagerTest() = default;
AssetbundleManagerTest::~AssetbundleManagerTest() = default;
void AssetbundleManagerTest::SetUp() { ContentServerTest::SetUp(); }

namespace {

TEST_F(AssetbundleManagerTest, WithBundlesOffEverythingPassesThrough) {
  Engine::GameObject::Create("AssetbundleManager")->AddComponent<Manager>();
  // An unset optional equals neither true nor false, so the check below fails if the callback
  // never ran. No world step lies between the call and the check, which means the callback must
  // run inside Initialize itself.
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
  // The handler has to be set before the start here: with bundles off the download finishes inside
  // the call, and a handler set later would miss it.
  Manager::SetOnFinished([&] { ++finished; });
  Manager::StartDownloadAssetbundle("x", true);
  EXPECT_EQ(finished, 1);
  std::optional<int64_t> size;
  Manager::CheckAllAssetbundleSize({"a", "b"}, [&](int64_t bytes) { size = bytes; });
  EXPECT_EQ(size, 0);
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
  // Asks for one bundle twice, in two spellings. The list must still hold it once, in lower case,
  // behind the two bundles it depends on, because those have to be loaded first.
  Manager::AddDownloadList("Rhyme_Flashcard", true);
  Manager::AddDownloadList("rhyme_flashcard", true);
  EXPECT_EQ(*Manager::DownloadBundleList(),
            (std::vector<std::string>{"rhyme_common", "sounds_common", "rhyme_flashcard"}));
  EXPECT_EQ(RunDownload(), "finished");
  // The index counts from 1 and ends one past the last entry: three bundles give 4. A run that
  // stops early leaves it on the bundle where it stopped.
  EXPECT_EQ(Manager::DownloadIndex(), 4);

  for (const auto& [name, built] : bundles) {
    std::string folder = StoredFolder(name);
    // Exact equality also proves that no temporary download file is left beside the bundle and its
    // hash file.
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
  // UnloadAsset leaves the bundle itself loaded; only UnloadAssetbundle drops it, and the stored
  // file survives both.
  Manager::UnloadAsset("rhyme_common", true);
  EXPECT_TRUE(Manager::IsLoadedBundle("rhyme_common"));
  Manager::UnloadAssetbundle("rhyme_common");
  EXPECT_FALSE(Manager::IsLoadedBundle("rhyme_common"));
  Manager::StartDownloadAssetbundle("rhyme_common", false);
  std::string ended;
  // Setting the handler after the start works only because loading from the device needs at least
  // one world step. The unchanged request count below then proves that nothing was transferred.
  Manager::SetOnFinished([&] { ended = "finished"; });
  ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
  EXPECT_TRUE(Manager::IsLoadedBundle("rhyme_common"));
  EXPECT_EQ(bundleServer.GetCount("content", "rhyme_common"), gets);
  EXPECT_TRUE(Manager::HasBundleNameInManifest("Sounds_Common"));
  // The name is matched whole, whatever its letter case: "sounds" is only the beginning of
  // "sounds_common" and does not count.
  EXPECT_FALSE(Manager::HasBundleNameInManifest("sounds"));
}

// Writes the right bundle bytes each time and varies only the hash file, so the hash text alone
// decides whether the copy is accepted. The leading space is optional, but the digits must match
// in case as well.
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
    // Removes what the previous case left, above all its hash file; otherwise the "no hash file"
    // case would find one.
    Engine::Files::DeleteDirectory(folder, true);
    Engine::Files::CreateDirectory(folder);
    Engine::Files::WriteAllText(folder + "/rhyme_common", FileBytes(built.file));
    if (c.hashFile) Engine::Files::WriteAllText(folder + "/rhyme_common_hash", *c.hashFile);
    EXPECT_EQ(Manager::IsCached("rhyme_common"), c.cached) << c.what;
    std::size_t gets = bundleServer.GetCount("content", "rhyme_common");
    // A bundle still loaded from the previous case would complete at once and hide whether the
    // stored copy was accepted.
    Manager::UnloadAssetbundle("rhyme_common");
    Manager::ClearDownloadList();
    Manager::AddDownloadList("rhyme_common", false);
    EXPECT_EQ(RunDownload(), "finished") << c.what;
    EXPECT_EQ(bundleServer.GetCount("content", "rhyme_common"), gets + (c.cached ? 0 : 1)) << c.what;
    // An accepted copy keeps its hash file exactly as written, with or without the space. A
    // rejected one is downloaded again and gets a new file, whose leading space is cut off before
    // comparing with the hash.
    EXPECT_EQ(HashFileText(folder, "rhyme_common").substr(c.cached ? 0 : 1), c.cached ? *c.hashFile : hash)
        << c.what;
  }
}

TEST_F(AssetbundleManagerTest, LoadingSeveralStopsAtTheFirstFailure) {
  AddBundle("a_bundle");
  AddBundle("b_bundle");
  AddBundle("c_bundle");
  Publish();
  ASSERT_TRUE(StartManager());
  Manager::ClearDownloadList();
  for (const char* name : {"a_bundle", "c_bundle"}) Manager::AddDownloadList(name, false);
  // With loading switched off the run only stores its bundles. That leaves a_bundle and c_bundle
  // on the device but not in memory, and b_bundle in neither place.
  Manager::SetIsLoadAssetBundle(false);
  ASSERT_EQ(RunDownload(), "finished");
  EXPECT_FALSE(Manager::IsLoadedBundle("a_bundle"));
  Manager::SetIsLoadAssetBundle(true);
  std::optional<bool> result;
  Manager::StartLoadAllAssetbundle({"a_bundle", "b_bundle", "c_bundle"}, [&](bool ok) { result = ok; });
  ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(*result);
  EXPECT_TRUE(Manager::IsLoadedBundle("a_bundle"));
  // c_bundle is stored and could have been loaded, so its absence shows that the failure of
  // b_bundle ended the sequence.
  EXPECT_FALSE(Manager::IsLoadedBundle("c_bundle"));
}

}  // namespace
