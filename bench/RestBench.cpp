// The REST client library against the loopback REST peer, each beside the `curl` command driving
// the same peer the same way: requests per second with 1, 8 and 64 requests in flight (each one
// sent again as soon as its answer is in), and the throughput of a 100 MB download streamed to a
// file. The peer answers one request per connection and up to its thread pool's size at once,
// which caps both clients alike; curl's numbers are what the peer allows a lean client.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <string>

#include "platform/scene/Runtime.h"
#include "tests/peers/RestPeer.h"
#include "tests/peers/TempFolder.h"
#include "web/rest/api/WebAPIManager.h"
#include "web/rest/api/WebAPIRequestBytes.h"
#include "web/rest/api/WebAPIRequestFile.h"

namespace {

constexpr int kRequestsPerIteration = 512;
constexpr std::size_t kDownloadSize = 100 * 1024 * 1024;
// What the peer's REST routes ask of a client.
const std::string kCurlHeaders = "-A 'Bench/1.0 VeskWeb/2.5.0' -H 'Accept-Encoding: gzip, deflate'";

bool HaveCurl() { return std::system("command -v curl > /dev/null 2>&1") == 0; }

// Runs `command` and gives its wall time in seconds, or a negative number when it failed.
double TimeCommand(const std::string& command) {
  auto start = std::chrono::steady_clock::now();
  int status = std::system(command.c_str());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return status == 0 ? seconds : -1.0;
}

void BM_RestRequests(benchmark::State& state) {
  const int inFlight = static_cast<int>(state.range(0));
  Engine::Runtime::Reset();
  Peers::RestPeer peer;
  auto manager = std::make_shared<VeskWeb::WebAPIManager>(peer.BaseUrl());
  for (auto _ : state) {
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<int> started = 0, done = 0, failed = 0;
    std::function<void()> sendOne = [&] {
      if (started.fetch_add(1) >= kRequestsPerIteration) return;
      auto request = manager->CreateRequest(
          "GET", "echo", nullptr,
          [&](VeskWeb::IWebAPIRequestBytes&, const VeskWeb::IWebAPIResponse<VeskWeb::Bytes>& r) {
            if (r.HasError()) ++failed;
            sendOne();
            // Last: once the count is full the waiter ends the
            // iteration and its locals go.
            std::lock_guard lock(mutex);
            if (++done == kRequestsPerIteration) finished.notify_all();
          });
      request->SendRequest();
    };
    for (int i = 0; i < inFlight; ++i) sendOne();
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done.load() >= kRequestsPerIteration; });
    if (failed.load() > 0) state.SkipWithError("requests failed");
  }
  state.SetItemsProcessed(state.iterations() * kRequestsPerIteration);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_RestRequests)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlRequests(benchmark::State& state) {
  if (!HaveCurl()) {
    state.SkipWithError("the curl command is not installed");
    return;
  }
  const int inFlight = static_cast<int>(state.range(0));
  Peers::RestPeer peer;
  Peers::TempFolder folder;
  std::string config = folder / "urls.txt";
  {
    std::ofstream out(config);
    for (int i = 0; i < kRequestsPerIteration; ++i)
      out << "url = \"" << peer.BaseUrl() << "/echo\"\noutput = \"/dev/null\"\n";
  }
  std::string command = "curl -s -f --parallel --parallel-immediate --parallel-max " +
                        std::to_string(inFlight) + " " + kCurlHeaders + " -K " + config + " 2> /dev/null";
  for (auto _ : state) {
    double seconds = TimeCommand(command);
    if (seconds < 0) {
      state.SkipWithError("curl failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(state.iterations() * kRequestsPerIteration);
}
BENCHMARK(BM_CurlRequests)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_RestDownload100MB(benchmark::State& state) {
  Engine::Runtime::Reset();
  Peers::RestPeer peer;
  Peers::TempFolder folder;
  auto manager = std::make_shared<VeskWeb::WebAPIManager>(peer.BaseUrl());
  std::string target = folder / "big.bin";
  for (auto _ : state) {
    std::promise<bool> done;
    auto request =
        manager->CreateRequestFile("GET", "files/big.bin", nullptr, target,
                                   [&](VeskWeb::IWebAPIRequestFile&, const VeskWeb::IWebAPIResponse<>& r) {
                                     done.set_value(!r.HasError());
                                   });
    request->QueryParameters().Add("size", std::to_string(kDownloadSize));
    request->SendRequest();
    if (!done.get_future().get()) state.SkipWithError("the download failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDownloadSize));
  Engine::Runtime::Reset();
}
BENCHMARK(BM_RestDownload100MB)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurlDownload100MB(benchmark::State& state) {
  if (!HaveCurl()) {
    state.SkipWithError("the curl command is not installed");
    return;
  }
  Peers::RestPeer peer;
  Peers::TempFolder folder;
  std::string command = "curl -s -f " + kCurlHeaders + " -o " + (folder / "big.bin") + " '" + peer.BaseUrl() +
                        "/files/big.bin?size=" + std::to_string(kDownloadSize) + "' 2> /dev/null";
  for (auto _ : state) {
    double seconds = TimeCommand(command);
    if (seconds < 0) {
      state.SkipWithError("curl failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kDownloadSize));
}
BENCHMARK(BM_CurlDownload100MB)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
