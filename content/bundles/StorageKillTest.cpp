// A process killed at random points while it downloads and stores bundles never leaves a bundle
// that counts as stored without its full contents.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "content/bundles/ContentServerTest.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Log.h"

namespace {

class StorageKillTest : public ContentServerTest {
 protected:
  static constexpr int kBundles = 24;

  // Each round serves new contents for every bundle.
  void PublishRound(int round) {
    for (int i = 0; i < kBundles; ++i) {
      std::string name = "bundle_" + std::to_string(i);
      auto built = AddBundle(name, 60000 + static_cast<std::size_t>(i) * 3000, {}, round);
      versions[built.hash.ToString()] = FileBytes(built.file);
    }
    Publish();
  }

  // The child: a fresh world over the same folders that stores every bundle, then exits.
  [[noreturn]] void RunChild() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::None);
    std::string token = CommonGlobalStateData::accessToken();
    Engine::Runtime::Reset();
    install.Restart();
    WebServiceSettings::Configure(
        {peer.VersionUri(), peer.DevelopmentDataCollectionUri(), peer.CdnListUri(), true});
    Engine::GameObject::Create("AppManager")->AddComponent<WebRequestManager>();
    CommonGlobalStateData::accessToken() = token;
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Reachability::Poll();
    AssetBundleManager::DeviceStorage::InjectFreeMegabytes([] { return 100000; });
    Step();
    bool ready = StartManager();
    if (!ready) ::_exit(2);
    Manager::SetIsLoadAssetBundle(false);
    Manager::ClearDownloadList();
    for (int i = 0; i < kBundles; ++i) Manager::AddDownloadList("bundle_" + std::to_string(i), false);
    std::string ended = RunDownload();
    ::_exit(ended == "finished" ? 0 : 3);
  }

  // Every bundle folder holds at most the bundle, its hash file, a download in progress and a hash
  // file being written, and a
  // hash file always names a whole, matching bundle.
  void CheckStorage(int round) {
    for (int i = 0; i < kBundles; ++i) {
      std::string name = "bundle_" + std::to_string(i);
      std::string folder = StoredFolder(name);
      if (!Engine::Files::DirectoryExists(folder)) continue;
      for (const auto& file : Engine::Files::GetFiles(folder))
        EXPECT_TRUE(file == folder + "/" + name || file == folder + "/" + name + "_hash" ||
                    file == folder + "/" + name + ".download" || file == folder + "/" + name + "_hash.tmp")
            << file;
      std::string hashFile = folder + "/" + name + "_hash";
      if (!Engine::Files::FileExists(hashFile)) continue;
      std::string hash = FileBytes(hashFile);
      ASSERT_EQ(hash.size(), 33u) << "round " << round << " " << name;
      ASSERT_EQ(hash[0], '\x20');
      auto version = versions.find(hash.substr(1));
      ASSERT_NE(version, versions.end()) << "round " << round << " " << name;
      ASSERT_TRUE(Engine::Files::FileExists(folder + "/" + name)) << "round " << round << " " << name;
      ASSERT_EQ(FileBytes(folder + "/" + name), version->second) << "round " << round << " " << name;
      ++proven;
    }
  }

  pid_t Fork() {
    pid_t child = ::fork();
    if (child == 0) RunChild();
    return child;
  }

  std::map<std::string, std::string> versions;  // hash text -> bundle bytes
  int proven = 0;
};

TEST_F(StorageKillTest, KilledDownloadsLeaveNoBundleMarkedStoredWithoutItsContents) {
  unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  PublishRound(0);
  // A whole run first, to time it.
  auto start = std::chrono::steady_clock::now();
  pid_t child = Fork();
  ASSERT_GT(child, 0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  auto runMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  CheckStorage(0);

  for (int round = 1; round <= 12; ++round) {
    PublishRound(round);
    child = Fork();
    ASSERT_GT(child, 0);
    ::usleep(std::uniform_int_distribution<unsigned>(0, static_cast<unsigned>(runMicros.count()))(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    CheckStorage(round);
  }
  EXPECT_GT(proven, 0);

  // The next start takes what is whole, fetches the rest and ends with every bundle stored.
  ASSERT_TRUE(StartManager());
  Manager::ClearDownloadList();
  for (int i = 0; i < kBundles; ++i) Manager::AddDownloadList("bundle_" + std::to_string(i), false);
  Manager::SetIsLoadAssetBundle(false);
  ASSERT_EQ(RunDownload(), "finished");
  for (int i = 0; i < kBundles; ++i) {
    std::string name = "bundle_" + std::to_string(i);
    EXPECT_TRUE(Manager::IsCached(name)) << name;
    EXPECT_EQ(FileBytes(StoredFolder(name) + "/" + name), FileBytes(bundles[name].file)) << name;
  }
}

}  // namespace
