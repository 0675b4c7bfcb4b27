// The message client: 10,000 request records of the catalogue written as the client posts them,
// 10,000 answer texts read into their records, and round trips per second through the frame loop
// against the loopback message server with 50 ms added to every answer. The physical limit of the
// round trips is (requests in flight) / RTT: 20 per second per request in flight at 50 ms. The
// server gives each connection a worker of its own, so the client's own limit caps the count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "core/json/Json.h"
#include "platform/scene/Engine.h"
#include "services/servers/MessageServerPeer.h"
#include "tests/peers/TestInstall.h"
#include "web/WebRequestManager.h"
#include "web/WebServiceSettings.h"
#include "web/messages/MessageCatalogue.h"

namespace {

constexpr int kRecords = 10000;

GAProfileCreateReq ProfileCreate(int i) {
  GAProfileCreateReq r;
  r.accessToken = "at-" + std::to_string(i);
  r.accountType = 1;
  r.profName = "Child " + std::to_string(i);
  r.birthYear = 2018;
  r.interests = {1, 4, 9};
  r.reviewPreferences.reading = true;
  return r;
}

DataCollectionCommonExerciseReq Event(int i) {
  DataCollectionCommonExerciseReq r;
  r.accId = "acc-1";
  r.profId = "p-1";
  r.sessionId = "s-1";
  r.contentsMid = 100000 + i;
  r.lessonId = i % 40;
  r.timestamp = 1700000000000LL + i;
  r.specificField = R"({"answer":"cat","correct":true})";
  r.eventName = "answer";
  return r;
}

void BM_SerializeRequests(benchmark::State& state) {
  std::vector<GAProfileCreateReq> profiles;
  std::vector<DataCollectionCommonExerciseReq> events;
  std::vector<GALauncherCompleteExerciseReq> completions(kRecords / 4);
  std::vector<VersionCheckGetRegionsReq> checks(kRecords / 4);
  for (int i = 0; i < kRecords / 4; ++i) {
    profiles.push_back(ProfileCreate(i));
    events.push_back(Event(i));
    completions[i].contentMId = "vaz_rhyme_p" + std::to_string(i);
    checks[i].version = "v1.2." + std::to_string(i);
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRecords / 4; ++i) {
      bytes += Utils::Json::Serialize(profiles[i], nullptr, true).size();
      bytes += Utils::Json::Serialize(events[i], nullptr, true).size();
      bytes += Utils::Json::Serialize(completions[i], nullptr, true).size();
      bytes += Utils::Json::Serialize(checks[i], nullptr, true).size();
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_SerializeRequests)->Unit(benchmark::kMillisecond);

template <class T>
void ReadInto(const std::string& text) {
  T record;
  Utils::Json::Populate(text, Engine::TypeOf<T>(), &record, nullptr, true);
  benchmark::DoNotOptimize(record);
}

void BM_ParseAnswers(benchmark::State& state) {
  GALauncherListAck lessons;
  lessons.errCode = ErrCode::NONE;
  for (int i = 0; i < 5; ++i)
    lessons.lessons.push_back({"vaz_rhyme_l" + std::to_string(i), {"c1", "c2", "c3"}, "c2", 1700000000000LL});
  GAProfileListAck profiles;
  profiles.errCode = ErrCode::NONE;
  for (int i = 0; i < 3; ++i)
    profiles.profiles.push_back(Profile{.profId = "p-" + std::to_string(i), .profName = "Mina"});
  VersionCheckGetRegionsAck regions;
  regions.phase = "prod";
  regions.regionURLs = {{"Asia", "https://asia.example/", "https://asia.example/collect"},
                        {"Europe", "https://eu.example/", "https://eu.example/collect"}};
  GALauncherCompleteExerciseAck completion;
  completion.rewardMId = "12";
  const std::string texts[] = {
      Utils::Json::Serialize(lessons, nullptr, true), Utils::Json::Serialize(profiles, nullptr, true),
      Utils::Json::Serialize(regions, nullptr, true), Utils::Json::Serialize(completion, nullptr, true)};
  std::size_t bytes = 0;
  for (const auto& t : texts) bytes += t.size();
  for (auto _ : state) {
    for (int i = 0; i < kRecords / 4; ++i) {
      ReadInto<GALauncherListAck>(texts[0]);
      ReadInto<GAProfileListAck>(texts[1]);
      ReadInto<VersionCheckGetRegionsAck>(texts[2]);
      ReadInto<GALauncherCompleteExerciseAck>(texts[3]);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (kRecords / 4) * bytes));
}
BENCHMARK(BM_ParseAnswers)->Unit(benchmark::kMillisecond);

// `state.range(0)` pings in flight at once, each sent again as soon as its answer is in; the
// frame loop runs on real time, as in the app.
void BM_RoundTripsAt50ms(benchmark::State& state) {
  const int inFlight = static_cast<int>(state.range(0));
  Peers::TestInstall install;
  Peers::MessageServerPeer peer;
  peer.SetLatency(std::chrono::milliseconds(50));
  Engine::Runtime::Reset();
  WebServiceSettings::Configure(
      {peer.VersionUri(), peer.DevelopmentDataCollectionUri(), peer.CdnListUri(), true});
  Engine::GameObject::Create("AppManager")->AddComponent<WebRequestManager>();
  Engine::Runtime::Step(0.001f);

  int completed = 0, failed = 0;
  std::function<void()> sendOne = [&] {
    WebRequestManager::Send<PingAck>(PingReq{}, [&](bool ok, std::shared_ptr<PingAck>, const std::string&) {
      ok ? ++completed : ++failed;
      sendOne();
    });
  };
  for (int i = 0; i < inFlight; ++i) sendOne();
  auto last = std::chrono::steady_clock::now();
  auto step = [&] {
    auto now = std::chrono::steady_clock::now();
    Engine::Runtime::Step(std::chrono::duration<float>(now - last).count());
    last = now;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  };
  // Warm up: the first answers of every slot.
  while (completed < inFlight) step();
  int startCount = completed;
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) {
    int target = completed + inFlight;
    while (completed < target) step();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  state.counters["round_trips_per_s"] = (completed - startCount) / seconds;
  state.counters["limit_per_s"] = inFlight / 0.050;
  state.counters["failed"] = failed;
  Engine::Runtime::Reset();
}
BENCHMARK(BM_RoundTripsAt50ms)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
