// Content downloads: 200 bundles of 1 MB fetched through signed URLs from the loopback content
// server and stored (checked, renamed into place, hash file written) by the content-bundle
// manager, stepping frames as fast as they go; beside it the `curl` command fetching the same
// 200 signed addresses into files over one connection, the reference throughput. And the limit
// check of a download history of 5,000 entries: with nothing to evict, and evicting half.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/DeviceStorage.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/BundleBuilder.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Md5.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/scene/Engine.h"
#include "services/servers/BundleServerPeer.h"
#include "services/servers/MessageServerPeer.h"
#include "tests/peers/TestInstall.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"

namespace {

using AssetBundleManager::AssetbundleManager;
constexpr int kBundles = 200;
// 1,048,576 random bytes in each bundle, before the zip adds its own headers and the small
// bundle.json.
constexpr std::size_t kBundleBytes = 1 << 20;

struct ContentWorld {
  // Members are destroyed in reverse order, so the install, declared first, outlives both servers.
  Peers::TestInstall install;
  Peers::MessageServerPeer messages;
  Peers::BundleServerPeer content;
  std::vector<std::string> names;
  std::uint64_t totalBytes = 0;

  ContentWorld() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::None);
    messages.SetSigner(Peers::BundleServerPeer::Signer());
    // The fixed seed gives the same bytes in every run, and random bytes hardly compress, so the
    // stored size stays near the data size.
    std::mt19937 rng(7);
    std::vector<Engine::BuiltBundle> built;
    std::string folder = install.Folder() / "built";
    for (int i = 0; i < kBundles; ++i) {
      std::string name = "bundle_" + std::to_string(i);
      std::vector<uint8_t> data(kBundleBytes);
      for (auto& b : data) b = static_cast<uint8_t>(rng());
      Engine::BundleBuilder::Entries entries{{name + "/data.bin", data},
                                             {"bundle.json", Bytes("{\"name\":\"" + name + "\"}")}};
      Engine::BuiltBundle b{
          name, std::filesystem::path(folder) / name, Engine::BundleBuilder::HashOf(entries), {}};
      Engine::BundleBuilder::WriteZip(b.file, entries, false);
      // The zip is read back from disk, so the served bytes and the total are those of the
      // finished file, not of the entries put into it.
      std::string bytes = Text(b.file);
      totalBytes += bytes.size();
      content.PutFile("content", name, bytes);
      built.push_back(b);
      names.push_back(name);
    }
    // Written after the loop, because the manifest bundle covers all the built bundles. Its name,
    // "android", is the one given to AddSettingsInfo below.
    content.PutFile("content", "android",
                    Text(Engine::BundleBuilder::WriteManifestBundle(built, folder, "android")));
    AssetBundleManager::AssetbundleFileInfoManager list;
    for (const auto& b : built) {
      std::string bytes = Text(b.file);
      // Digest and size are taken from the same zip file that was served above, so the list agrees
      // with what a download delivers.
      list.Add({b.name, Engine::Md5::Hex(bytes), static_cast<int64_t>(bytes.size())});
    }
    content.PutFile("content", "fileInfo", list.ToJson());

    // The runtime is emptied before the first object is created; a reset further down would take
    // the managers with it.
    Engine::Runtime::Reset();
    install.Restart();
    WebServiceSettings::Configure(
        {messages.VersionUri(), messages.DevelopmentDataCollectionUri(), messages.CdnListUri(), true});
    Engine::GameObject::Create("AppManager")->AddComponent<WebRequestManager>();
    Peers::MessageServerPeer::Account account;
    account.accountId = "acc-1";
    account.devices = {"device-1"};
    messages.AddAccount(account);
    // accessToken() gives a reference to the global state, so this assignment stores the token.
    // The account has to be added first, as the token is read back from the server's copy of it.
    CommonGlobalStateData::accessToken() = messages.GetAccount("acc-1").accessToken;
    Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The reported free space is fixed at 1,000,000 MB and the network at a local one, so the
    // state of the machine doesn't decide how the run goes.
    AssetBundleManager::DeviceStorage::InjectFreeMegabytes([] { return 1000000; });
    Engine::GameObject::Create("AssetbundleManager")->AddComponent<AssetbundleManager>();
    AssetbundleManager::SetUseAssetbundle(true);
    AssetbundleManager::SetUseCacheStorage(false);
    auto settings = std::make_shared<AssetBundleManager::AssetbundleSettings>();
    settings->AddSettingsInfo(11, content.FolderUrl("content"), "android");
    AssetbundleManager::Initialize(settings);
    // Initialize needs frames to finish, so the constructor steps until the manager is ready and a
    // benchmark can use the world at once.
    StepUntil([] { return AssetbundleManager::IsReady(); });
  }
  // The body runs before the members are destroyed, so the runtime's objects go while the servers
  // and the install folder still exist.
  ~ContentWorld() { Engine::Runtime::Reset(); }

  static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
  static std::string Text(const std::filesystem::path& file) {
    auto bytes = Engine::Files::ReadAllBytes(file);
    return {bytes.begin(), bytes.end()};
  }
  // Frames as fast as they go, each advancing the clock by the real time it took, as the binary's
  // real-time mode does.
  template <class Pred>
  static void StepUntil(Pred done) {
    // There is no frame limit here, so the condition must come true in the end. If it holds at the
    // start, no frame is stepped.
    auto last = std::chrono::steady_clock::now();
    while (!done()) {
      auto now = std::chrono::steady_clock::now();
      // A step is at least 0.0001 s, so the clock moves on even when two readings nearly coincide:
      // 20 microseconds count as 100, while 5 ms stay 5 ms.
      Engine::Runtime::Step(std::max(1e-4f, std::chrono::duration<float>(now - last).count()));
      last = now;
    }
  }
};

void BM_DownloadAndStoreBundles(benchmark::State& state) {
  ContentWorld world;
  AssetbundleManager::SetIsLoadAssetBundle(false);
  for (auto _ : state) {
    state.PauseTiming();
    // Without emptying the cache, the second and third passes would find the bundles of the first
    // already stored. This and the refilling of the list stay outside the timing.
    AssetbundleManager::ClearCache();
    AssetbundleManager::ClearDownloadList();
    for (const auto& name : world.names) AssetbundleManager::AddDownloadList(name, false);
    bool done = false;
    // Success and failure both set the flag, so a failed run also ends the stepping instead of
    // waiting forever.
    AssetbundleManager::SetOnFinished([&] { done = true; });
    AssetbundleManager::SetOnFailedDownload([&] { done = true; });
    state.ResumeTiming();
    AssetbundleManager::StartDownloadAssetbundle();
    ContentWorld::StepUntil([&] { return done; });
    // The flag doesn't tell how the run ended, so the cache is asked for the last bundle of the
    // list.
    if (!AssetbundleManager::IsCached(world.names.back())) state.SkipWithError("the run failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * world.totalBytes));
  // kIsRate divides by the measured time, here wall time: three passes make 600 bundles, so 6
  // seconds would show as 100 per second.
  state.counters["bundles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kBundles), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DownloadAndStoreBundles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CurlFetchesTheSameFiles(benchmark::State& state) {
  ContentWorld world;
  std::string out = world.install.Folder() / "curl";
  Engine::Files::CreateDirectory(out);
  std::string config = world.install.Folder() / "curl.conf";
  {
    // The inner block closes the stream, and so flushes the config, before curl reads it. The
    // addresses are signed once, outside the timing, and serve every pass.
    std::ofstream file(config);
    for (const auto& name : world.names)
      file << "url = \"" << Peers::BundleServerPeer::Sign(world.content.FolderUrl("content") + "/" + name)
           << "\"\noutput = \"" << out << "/" << name << "\"\n";
  }
  // -K reads the addresses and output names from the config, -s hides the progress display, and -f
  // makes curl treat an HTTP error as a failure instead of saving the error page.
  std::string command = "curl -s -f -K '" + config + "'";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * world.totalBytes));
  state.counters["bundles/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * kBundles), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CurlFetchesTheSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// A stored history of 5,000 one-megabyte items, oldest first, each with two own bundles and a
// common one.
void WriteHistory(int limit) {
  AssetBundleManager::AssetbundleHistoryInfoList list;
  list.limitSize = limit;
  for (int i = 0; i < 5000; ++i) {
    AssetBundleManager::StoredHistoryEntry e;
    // Ten items share each l number, which keeps the names unique: item 37 becomes
    // vaz_rhyme_l3_p7, and the last, 4,999, becomes vaz_rhyme_l499_p9.
    e.itemName = "vaz_rhyme_l" + std::to_string(i / 10) + "_p" + std::to_string(i % 10);
    e.bundleNames = {"bundle_" + std::to_string(i) + "_a", "bundle_" + std::to_string(i) + "_b"};
    // Only 20 common names exist, so each is shared by 250 items: item 37 uses common_17, as do
    // items 17 and 57. Evicting one item therefore leaves others that still name its common
    // bundle.
    e.commonBundleNames = {"common_" + std::to_string(i % 20)};
    e.totalBundleSize = 1;
    list.assetbundleHistoryInfos.push_back(std::move(e));
  }
  Engine::Files::ReplaceAtomically(Engine::Application::PersistentDataPath() + "/assetHistory.info",
                                   Engine::RecordCodec::Encode(list));
}

void BM_HistoryLimitCheck(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::None);
  Peers::TestInstall install;
  Engine::Runtime::Reset();
  install.Restart();
  int evictTo = static_cast<int>(state.range(0));
  // The stored limit of 10,000 lies above the total of 5,000, so the history as loaded is within
  // its limit and the eviction is left to the timed call.
  WriteHistory(10000);
  auto& history = AssetBundleManager::AssetbundleCapacityManager::Instance();
  for (auto _ : state) {
    state.PauseTiming();
    // Loaded again before each pass, untimed, because the SetLimitSize of the pass before may have
    // shortened the list in memory.
    history.Load();
    state.ResumeTiming();
    history.SetLimitSize(evictTo);
    benchmark::DoNotOptimize(history.TotalAssetSize());
  }
  Engine::Runtime::Reset();
}
// The arguments are limits against a total of 5,000: 10,000 keeps every item, while 2,500 means
// that 2,500 items of size 1 have to go.
BENCHMARK(BM_HistoryLimitCheck)->Arg(10000)->Arg(2500)->Unit(benchmark::kMicrosecond);

}  // namespace
