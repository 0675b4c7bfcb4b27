/*
 * Tests the connectivity monitor, its two network probes and the recurring checker that polls
 * while disconnected. Most monitor and checker tests replace the network with a scripted probe
 * whose answers can be set, failed or held back; the probe tests use a loopback peer. Work bound
 * to the main thread advances only when a test steps frames, while other work is awaited in real
 * time. The order of probe settings matters, because a running loop picks them up at its next
 * call.
 */
#include "web/rest/connectivity/Connectivity.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/io/LoggerTest.h"
#include "core/threading/MainThreadScheduler.h"
#include "core/threading/ThreadingWorldTest.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "services/servers/LoopbackHttpServer.h"
#include "tests/peers/RestPeer.h"
#include "web/rest/connectivity/ConnectivityProbeTest.h"
#include "web/rest/connectivity/EngineNetworkReachability.h"
#include "web/rest/connectivity/GlobalConnectivity.h"
#include "web/rest/connectivity/HttpClientNetworkReachability.h"
#include "web/rest/connectivity/RecurringConnectivityChecker.h"
#include "web/rest/connectivity/RecurringConnectivityCheckerBehaviour.h"

namespace VeskWeb {
namespace {

// Waits (in real time, bounded) until `done` holds.
template <class Pred>
bool Eventually(Pred done) {
  // 6000 tries of 5 ms bound the wait at about 30 seconds; the predicate is tried once more after
  // the last sleep.
  for (int i = 0; i < 6000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

class ConnectivityTest : public Utils::Engine::ThreadingTestWorld {
 protected:
  void SetUp() override {
    ThreadingTestWorld::SetUp();
    Step();  // the first scene loads: the main thread is known
    ::Engine::Reachability::Inject(::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ::Engine::Reachability::Poll();
  }
  void TearDown() override {
    ::Engine::Reachability::UseHost();
    ThreadingTestWorld::TearDown();
  }
  std::shared_ptr<Connectivity> Monitor(bool connected) {
    auto monitor = std::make_shared<Connectivity>(probe, std::string("https://probe.test/"), connected);
    monitor->AddConnectivityChanged([this](IConnectivity&, const ConnectivityChangedEventArgs& e) {
      // The scripted probe answers on a pool thread, so this handler may run there while the test
      // reads the list.
      std::lock_guard lock(eventsMutex);
      events.push_back(e.IsConnected);
    });
    return monitor;
  }
  std::vector<bool> Events() {
    std::lock_guard lock(eventsMutex);
    return events;
  }
  // Steps frames until the task is complete.
  template <class T>
  bool StepUntilComplete(const ::Engine::Task<T>& task) {
    // Main-thread work needs frames to advance, so blocking on Result() here could wait forever.
    // The short sleep gives network threads time between frames.
    for (int i = 0; i < 6000 && !task.IsCompleted(); ++i) {
      Step(0.01f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return task.IsCompleted();
  }

  std::shared_ptr<ScriptedReachability> probe = std::make_shared<ScriptedReachability>();
  std::mutex eventsMutex;
  std::vector<bool> events;
};

TEST_F(ConnectivityTest, ConstructionChecksItsArguments) {
  try {
    Connectivity(probe, std::string(" "), true);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "The ping url cannot be empty or whitespace.");
    EXPECT_EQ(e.ParamName(), "pingUrl");
  }
  try {
    Connectivity(nullptr, std::string("https://probe.test/"), true);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "networkReachability");
  }
  try {
    // A missing url raises the null exception, while the blank one above raises the plain argument
    // exception.
    Connectivity(probe, std::nullopt, true);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "pingUrl");
  }
  auto monitor = Monitor(false);
  EXPECT_EQ(monitor->Timeout(), 5000);
  EXPECT_FALSE(monitor->IsConnected());
  EXPECT_FALSE(monitor->IsOfflineModeEnabled());
}

TEST_F(ConnectivityTest, ChecksRaiseOneEventPerChange) {
  auto monitor = Monitor(true);
  monitor->SetIsConnected(true);
  EXPECT_TRUE(Events().empty());

  probe->Answer(false);
  EXPECT_FALSE(monitor->CheckConnectivityAsync().Result());
  EXPECT_EQ(probe->lastUrl, "https://probe.test/");
  EXPECT_EQ(probe->lastTimeout, 5000);
  // The second check finds the same value, so the event list still has one entry.
  EXPECT_FALSE(monitor->CheckConnectivityAsync().Result());
  EXPECT_EQ(Events(), std::vector<bool>{false});
  probe->Answer(true);
  EXPECT_TRUE(monitor->CheckConnectivityAsync().Result());
  EXPECT_EQ(Events(), (std::vector<bool>{false, true}));

  // A probe that cannot run leaves the value and fails the check.
  probe->Fail(true);
  EXPECT_THROW(monitor->CheckConnectivityAsync().Result(), std::invalid_argument);
  EXPECT_TRUE(monitor->IsConnected());
  // The failed check raised no event: the count is still 2 from the two changes above.
  EXPECT_EQ(Events().size(), 2u);

  // Offline mode disables network work without touching the connection or telling anyone.
  monitor->SetIsOfflineModeEnabled(true);
  EXPECT_FALSE(monitor->IsNetworkOpsEnabled());
  EXPECT_TRUE(monitor->IsConnected());
  EXPECT_EQ(Events().size(), 2u);
}

TEST_F(ConnectivityTest, HttpClientProbeCountsOnlyA200) {
  Peers::RestPeer peer;
  HttpClientNetworkReachability http;
  struct Case {
    int status;
    bool reachable;
  };
  for (auto [status, reachable] : {Case{200, true}, Case{204, false}, Case{404, false}, Case{503, false}}) {
    peer.SetPingStatus(status);
    EXPECT_EQ(http.IsReachableAsync(peer.Url("/ping"), 5000).Result(), reachable) << status;
  }
  // One ping for each of the four cases; the total is compared again at the end to show that later
  // calls sent none.
  EXPECT_EQ(peer.PingCount(), 4);
  // Too slow, or nobody there: false.
  EXPECT_FALSE(http.IsReachableAsync(peer.Url("/api/stall"), 200).Result());
  peer.Server().OpenGate("stall");
  // A limit the client refuses fails the task.
  EXPECT_THROW(http.IsReachableAsync(peer.Url("/ping"), 0).Result(), ::Engine::ArgumentOutOfRangeException);

  // No network interface: no request at all.
  ::Engine::Reachability::Inject(::Engine::NetworkReachability::NotReachable);
  ::Engine::Reachability::Poll();
  EXPECT_FALSE(http.IsReachableAsync(peer.Url("/ping"), 5000).Result());
  EXPECT_EQ(peer.PingCount(), 4);
}

TEST_F(ConnectivityTest, EngineProbeWorksOnTheMainThread) {
  // Halves round to the even second: 2500 ms gives 2 and 3500 ms gives 4. Anything below half a
  // second, such as 400 ms, gives 0.
  for (auto [ms, seconds] :
       std::initializer_list<std::pair<int, int>>{{5000, 5}, {2500, 2}, {3500, 4}, {400, 0}})
    EXPECT_EQ(Engine::EngineNetworkReachability::TimeoutSeconds(ms), seconds) << ms;

  Peers::RestPeer peer;
  Engine::EngineNetworkReachability engine;
  ASSERT_TRUE(Utils::Engine::MainThreadScheduler::IsRunningOnMainThread());
  auto ok = engine.IsReachableAsync(peer.Url("/ping"), 5000);
  ASSERT_TRUE(StepUntilComplete(ok));
  EXPECT_TRUE(ok.Result());

  ::Engine::LogCapture log;
  peer.SetPingStatus(404);
  auto refused = engine.IsReachableAsync(peer.Url("/ping"), 5000);
  ASSERT_TRUE(StepUntilComplete(refused));
  EXPECT_FALSE(refused.Result());
  // Unlike a plain false, a refused status is also logged as an error by this probe.
  EXPECT_EQ(log.Count(::Engine::LogType::Error, "Failed to perform network reachability check: "), 1);

  // From another thread it waits for the main thread's next run of the scheduler.
  peer.SetPingStatus(200);
  ::Engine::Task<bool> fromPool;
  // join makes sure the call has returned before its task is inspected. No frame has run since, so
  // the job is still queued.
  std::thread([&] { fromPool = engine.IsReachableAsync(peer.Url("/ping"), 5000); }).join();
  EXPECT_FALSE(fromPool.IsCompleted());
  EXPECT_EQ(Utils::Engine::MainThreadScheduler::JobCount(), 1);
  ASSERT_TRUE(StepUntilComplete(fromPool));
  EXPECT_TRUE(fromPool.Result());

  ::Engine::Reachability::Inject(::Engine::NetworkReachability::NotReachable);
  ::Engine::Reachability::Poll();
  int before = peer.PingCount();
  auto offline = engine.IsReachableAsync(peer.Url("/ping"), 5000);
  ASSERT_TRUE(StepUntilComplete(offline));
  EXPECT_FALSE(offline.Result());
  EXPECT_EQ(peer.PingCount(), before);
}

TEST_F(ConnectivityTest, RecurringCheckerProbesOnlyWhileDisconnected) {
  EXPECT_THROW(RecurringConnectivityChecker(Monitor(true), -1.0f), ::Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(RecurringConnectivityChecker(nullptr, 1.0f), ::Engine::ArgumentNullException);

  auto monitor = Monitor(true);
  // The interval is in seconds, so 0.001 is 1 ms and the 30 ms sleeps below leave room for many
  // passes.
  RecurringConnectivityChecker checker(monitor, 0.001f);
  checker.Run();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(probe->Calls(), 0);  // connected: never probed

  // Lost: probed again and again until a probe succeeds, then left alone.
  probe->Answer(false);
  monitor->SetIsConnected(false);
  ASSERT_TRUE(Eventually([&] { return probe->Calls() >= 3; }));
  probe->Answer(true);
  ASSERT_TRUE(Eventually([&] { return monitor->IsConnected(); }));
  // Lets a pass that is just ending finish, so that the count read next is final.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  int settled = probe->Calls();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(probe->Calls(), settled);
  EXPECT_EQ(Events(), (std::vector<bool>{false, true}));

  // Offline mode: not probed either.
  monitor->SetIsOfflineModeEnabled(true);
  // The monitor is disconnected, which alone would start probing; only offline mode holds it back.
  monitor->SetIsConnected(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(probe->Calls(), settled);
  checker.Stop();
}

TEST_F(ConnectivityTest, RecurringCheckerRunsOneLoopAndAFailedPassEndsIt) {
  auto monitor = Monitor(false);
  RecurringConnectivityChecker checker(monitor, 0.001f);
  probe->Hold(true);
  checker.Run();
  checker.Run();
  // The count is read without waiting, so Run must have reached the probe on this thread. Two
  // calls to Run give one probe, so the second started no loop.
  EXPECT_EQ(probe->Calls(), 1);  // the first pass ran here, up to the probe
  // The answer is set before Release, which reads it when completing the held calls.
  probe->Answer(false);
  probe->Release();
  ASSERT_TRUE(Eventually([&] { return probe->Calls() >= 2; }));
  EXPECT_EQ(probe->Held(), 1);  // still one loop

  // Stop ends it at its wait; Run starts a new one.
  checker.Stop();
  // Stop does not cancel the held probe; releasing it lets the pass go on to its wait, where the
  // loop ends.
  probe->Release();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  int stopped = probe->Calls();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(probe->Calls(), stopped);
  checker.Run();
  // The probe still holds its answers, so the new loop makes exactly one call and stays there.
  ASSERT_TRUE(Eventually([&] { return probe->Calls() == stopped + 1; }));

  // A pass whose check fails ends the loop and is logged; only Stop then Run restarts it.
  Utils::IO::TestLogger log;
  // The held call is completed by Release with a plain answer; the next call is the one that
  // fails, because fail and hold are changed first.
  probe->Fail(true);
  probe->Hold(false);
  probe->Release();
  ASSERT_TRUE(Eventually([&] { return log.Contains("exception: the probe cannot run"); }));
  int failed = probe->Calls();
  // The loop has ended, but the checker still counts as running, so Run alone does nothing until
  // Stop resets it.
  checker.Run();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(probe->Calls(), failed);
  probe->Fail(false);
  probe->Answer(true);
  checker.Stop();
  checker.Run();
  ASSERT_TRUE(Eventually([&] { return monitor->IsConnected(); }));
  checker.Stop();
}

TEST_F(ConnectivityTest, BehaviourStartsTheCheckerOverTheProcessWideMonitor) {
  auto global = GlobalConnectivity::Instance();
  EXPECT_EQ(global, GlobalConnectivity::Instance());
  EXPECT_TRUE(global->IsConnected());
  EXPECT_EQ(global->PingUrl(), std::string(GlobalConnectivity::DefaultPingUrl));
  EXPECT_TRUE(dynamic_cast<HttpClientNetworkReachability*>(global->NetworkReachability().get()));

  // The probe of this test in place of the public page.
  global->SetNetworkReachability(probe);
  probe->Answer(false);
  // SetIsConnected belongs to the concrete class, so the interface pointer is cast first.
  std::dynamic_pointer_cast<Connectivity>(global)->SetIsConnected(false);
  auto* object = ::Engine::GameObject::Create("Checker");
  auto* behaviour = object->AddComponent<Engine::RecurringConnectivityCheckerBehaviour>();
  // Set before the first frame, which starts the checker with this interval.
  behaviour->secondsBetweenChecks = 0.001f;
  Step();
  ASSERT_TRUE(Eventually([&] { return probe->Calls() >= 2; }));
  behaviour->Stop();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  int stopped = probe->Calls();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(probe->Calls(), stopped);
  probe->Answer(true);
  // Run after Stop resumes the checks, and the first successful probe reconnects the shared
  // monitor.
  behaviour->Run();
  ASSERT_TRUE(Eventually([&] { return global->IsConnected(); }));
  behaviour->Stop();
}

}  // namespace
}  // namespace VeskWeb
