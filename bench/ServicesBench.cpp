// The services under load, on 127.0.0.1 in this process: resident memory around a 600 MiB body
// (refused from its head) and around 100 bodies of 1 MiB (each freed once answered), the time a
// normal message takes while 200 connections sit idle and 40 send their heads a byte at a time
// (and beside 5,000 such heads),
// memory before and after 10,000 speech-socket connections opened and closed, and the time the
// sixth wrong password takes to be locked out while other parents sign in.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "services/servers/LoopbackHttpServer.h"
#include "services/servers/MessageServerPeer.h"
#include "services/servers/SpeechSocketPeer.h"
#include "tests/peers/RawConnection.h"

namespace {

using Peers::MessageServerPeer;
using Clock = std::chrono::steady_clock;

// A figure of /proc/self/status in MiB ("VmRSS", "VmSize").
double StatusMiB(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(name + ":", 0) == 0) return std::stod(line.substr(name.size() + 1)) / 1024.0;
  return -1;
}

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The services' own configuration: messages answered, not kept.
MessageServerPeer::Options Services() { return {.passwordRounds = 210000, .keepArrivals = false}; }

int Post(MessageServerPeer& peer, const std::string& body) {
  httplib::Client client("127.0.0.1", peer.Server().Port());
  client.set_read_timeout(std::chrono::seconds(120));
  auto answer = client.Post("/region/Asia/", body, "application/json");
  return answer ? answer->status : -1;
}

void BM_OversizedBody(benchmark::State& state) {
  MessageServerPeer peer(Services());
  for (auto _ : state) {
    double before = StatusMiB("VmRSS");
    auto start = Clock::now();
    Peers::RawConnection c(peer.Server().Port());
    c.Send("POST /region/Asia/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 629145600\r\n\r\n");
    // The client sends its body regardless, until the server hangs up.
    std::string block(1 << 20, 'x');
    int sent = 0;
    while (sent < 600 && c.Send(block)) ++sent;
    std::string answer = c.Read(std::chrono::seconds(10));
    state.counters["refused_ms"] = MsSince(start);
    state.counters["MiB_sent_before_close"] = sent;
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_after_MiB"] = StatusMiB("VmRSS");
    if (answer.rfind("HTTP/1.1 413", 0) != 0 && !answer.empty()) state.SkipWithError("not refused with 413");
  }
}
BENCHMARK(BM_OversizedBody)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HundredBodiesOfOneMiB(benchmark::State& state) {
  MessageServerPeer peer(Services());
  const std::string body = nlohmann::json{{"msgType", 1107}, {"padding", std::string(1 << 20, 'x')}}.dump();
  for (auto _ : state) {
    double before = StatusMiB("VmRSS");
    for (int i = 0; i < 100; ++i)
      if (Post(peer, body) != 200) state.SkipWithError("a body was refused");
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_after_MiB"] = StatusMiB("VmRSS");
  }
}
BENCHMARK(BM_HundredBodiesOfOneMiB)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AnswerBesideIdleAndSlowClients(benchmark::State& state) {
  MessageServerPeer peer(Services());
  const int port = peer.Server().Port();
  std::vector<Peers::RawConnection> idle;
  for (int i = 0; i < 200; ++i) idle.emplace_back(port);
  Peers::SlowHeads slow(port, 40);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  for (auto _ : state) {
    auto start = Clock::now();
    if (Post(peer, R"({"msgType":1107})") != 200) state.SkipWithError("not answered");
    state.counters["answer_ms"] = MsSince(start);
  }
}
BENCHMARK(BM_AnswerBesideIdleAndSlowClients)->Iterations(5)->Unit(benchmark::kMillisecond);

// 5,000 heads a byte every 200 ms: the time a normal message takes beside them, and the memory
// the server holds for each.
void BM_AnswerBesideFiveThousandSlowHeads(benchmark::State& state) {
  MessageServerPeer peer(Services());
  const int port = peer.Server().Port();
  double before = StatusMiB("VmRSS");
  Peers::Trickles slow(port, 5000, "POST /region/Asia/ HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ",
                       std::chrono::milliseconds(200));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  if (slow.Opened() != 5000) state.SkipWithError("fewer slow heads opened (open-file limit?)");
  state.counters["held_kib_per_head"] = (StatusMiB("VmRSS") - before) * 1024.0 / 5000.0;
  for (auto _ : state) {
    auto start = Clock::now();
    if (Post(peer, R"({"msgType":1107})") != 200) state.SkipWithError("not answered");
    state.counters["answer_ms"] = MsSince(start);
  }
}
BENCHMARK(BM_AnswerBesideFiveThousandSlowHeads)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SpeechSocketConnections(benchmark::State& state) {
  Peers::SpeechSocketPeer socket;
  socket.SetKeptSessions(100);
  const int port = std::stoi(socket.Url().substr(socket.Url().rfind(':') + 1));
  for (auto _ : state) {
    double rss = StatusMiB("VmRSS"), virt = StatusMiB("VmSize");
    for (int i = 0; i < 10000; ++i) {
      Peers::RawConnection c(port);
      c.UpgradeToWebSocket("/speech/stream");
    }
    for (int i = 0; i < 500 && socket.FinishedConnections() < 10000; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    state.counters["rss_before_MiB"] = rss;
    state.counters["rss_after_MiB"] = StatusMiB("VmRSS");
    state.counters["virtual_before_MiB"] = virt;
    state.counters["virtual_after_MiB"] = StatusMiB("VmSize");
  }
}
BENCHMARK(BM_SpeechSocketConnections)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WrongPasswordsBesideOtherSignIns(benchmark::State& state) {
  MessageServerPeer peer(Services());
  peer.AddAccount({.accountId = "acc-a", .email = "a@example.com", .pw = "Secret-a1"});
  peer.AddAccount({.accountId = "acc-b", .email = "b@example.com", .pw = "Secret-b1"});
  auto signIn = [&](const std::string& email, const std::string& password) {
    auto answer = nlohmann::json::parse(
        [&] {
          httplib::Client client("127.0.0.1", peer.Server().Port());
          auto r = client.Post("/region/Asia/", MessageServerPeer::PasswordSignIn(email, password).dump(),
                               "application/json");
          return r ? r->body : std::string("{}");
        }(),
        nullptr, false);
    return answer.value("errCode", -1);
  };
  for (auto _ : state) {
    std::atomic<int> lockedAt{0};
    std::thread guesser([&] {
      for (int i = 1; i <= 6 && !lockedAt; ++i)
        if (signIn("a@example.com", "wrong") == 2103) lockedAt = i;
    });
    // Other parents meanwhile: their sign-ins do not wait for the guesser's hashes.
    double longest = 0;
    for (int i = 0; i < 6; ++i) {
      auto start = Clock::now();
      signIn("b@example.com", "Secret-b1");
      longest = std::max(longest, MsSince(start));
    }
    guesser.join();
    state.counters["locked_at_attempt"] = lockedAt.load();
    state.counters["other_sign_in_longest_ms"] = longest;
  }
}
BENCHMARK(BM_WrongPasswordsBesideOtherSignIns)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
