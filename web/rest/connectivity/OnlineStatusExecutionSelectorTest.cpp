#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

#include <gtest/gtest.h>

#include "platform/device/Reachability.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/RefusedPort.h"
#include "web/rest/api/RestPeerTest.h"
#include "web/rest/api/WebAPIError.h"
#include "web/rest/api/WebAPIException.h"
#include "web/rest/connectivity/Connectivity.h"
#include "web/rest/connectivity/ConnectivityProbeTest.h"
#include "web/rest/connectivity/HttpClientNetworkReachability.h"
#include "web/rest/connectivity/OfflineModeEnabledException.h"
#include "web/rest/transport/WebException.h"

namespace VeskWeb {
namespace {

using ::Engine::Task;

class OnlineStatusExecutionSelectorTest : public ::Engine::TestWorld {
 protected:
  std::shared_ptr<Connectivity> Monitor(bool connected) {
    auto made = std::make_shared<Connectivity>(probe, std::string("https://probe.test/"), connected);
    made->AddConnectivityChanged([this](IConnectivity&, const ConnectivityChangedEventArgs&) { ++events; });
    return made;
  }
  // The online executor and offline executor of a count query, counting their runs.
  std::function<Task<int>()> Online(std::function<int()> body) {
    return [this, body] {
      ++onlineRuns;
      return Task<>::Run(body);
    };
  }
  std::function<int()> Offline(int value) {
    return [this, value] {
      ++offlineRuns;
      return value;
    };
  }
  OnlineStatusExecutionSelector::AuthFactory CountingAuth() {
    return [this] {
      ++authRuns;
      return Task<>::CompletedTask();
    };
  }
  template <class E, class T>
  static E FailureOf(const Task<T>& task) {
    try {
      task.Wait();
    } catch (const E& e) {
      return e;
    }
    throw std::runtime_error("the task did not fail with the expected type");
  }

  std::shared_ptr<ScriptedReachability> probe = std::make_shared<ScriptedReachability>();
  std::atomic<int> events = 0, onlineRuns = 0, offlineRuns = 0, authRuns = 0;
};

WebException NameResolution() {
  return WebException("https://svc.test/", WebExceptionStatus::NameResolutionFailure, "could not resolve");
}

TEST_F(OnlineStatusExecutionSelectorTest, ConnectedRunsOnlineUnlessToldOtherwise) {
  auto monitor = Monitor(true);
  OnlineStatusExecutionSelector selector(monitor, CountingAuth());
  EXPECT_EQ(selector.DoAsync<int>(Online([] { return 7; }), Offline(3), true).Result(), 7);
  EXPECT_EQ(offlineRuns.load(), 0);
  EXPECT_EQ(authRuns.load(), 1);
  EXPECT_EQ(selector.DoAsync<int>(Online([] { return 7; }), Offline(3), false).Result(), 3);
  EXPECT_EQ(onlineRuns.load(), 1);
  EXPECT_EQ(authRuns.load(), 1);
  EXPECT_EQ(selector.DoOnlineAsync<int>(Online([] { return 9; })).Result(), 9);
  EXPECT_EQ(probe->Calls(), 0);
}

TEST_F(OnlineStatusExecutionSelectorTest, DisabledNetworkAnswersOfflineOrRefuses) {
  auto monitor = Monitor(false);
  OnlineStatusExecutionSelector selector(monitor, CountingAuth());
  EXPECT_EQ(selector.DoAsync<int>(Online([] { return 7; }), Offline(3), true).Result(), 3);
  EXPECT_EQ(authRuns.load(), 0);
  auto refused = FailureOf<WebAPIException>(selector.DoOnlineAsync<int>(Online([] { return 7; })));
  EXPECT_STREQ(refused.what(), "Network Error");
  EXPECT_EQ(refused.ErrorCode(), -1);
  EXPECT_EQ(refused.ErrorName(), "NETWORK_ERROR");
  EXPECT_TRUE(OnlineStatusExecutionSelector::IsNetworkErrorException(std::make_exception_ptr(refused)));

  auto offline = Monitor(true);
  offline->SetIsOfflineModeEnabled(true);
  OnlineStatusExecutionSelector offlineSelector(offline);
  auto mode = FailureOf<OfflineModeEnabledException>(
      offlineSelector.DoOnlineAsync([] { return Task<>::CompletedTask(); }));
  EXPECT_STREQ(mode.what(), "Offline mode is enabled. Unable to perform network operation.");
  bool ranOffline = false;
  offlineSelector.DoAsync([] { return Task<>::CompletedTask(); }, [&] { ranOffline = true; }, true).Wait();
  EXPECT_TRUE(ranOffline);
  EXPECT_EQ(onlineRuns.load(), 0);
  EXPECT_EQ(probe->Calls(), 0);
}

TEST_F(OnlineStatusExecutionSelectorTest, NetworkFailuresAreCheckedAndAnsweredOfflineWhenOffline) {
  auto monitor = Monitor(true);
  OnlineStatusExecutionSelector selector(monitor);
  auto failing = Online([]() -> int { throw NameResolution(); });

  // The check finds the device offline: the offline answer, and the monitor knows.
  probe->Answer(false);
  EXPECT_EQ(selector.DoAsync<int>(failing, Offline(3), true).Result(), 3);
  EXPECT_FALSE(monitor->IsConnected());
  EXPECT_EQ(events.load(), 1);
  EXPECT_EQ(probe->Calls(), 1);
  // Later calls go offline straight away.
  EXPECT_EQ(selector.DoAsync<int>(failing, Offline(4), true).Result(), 4);
  EXPECT_EQ(probe->Calls(), 1);

  // The check finds it online: the caller sees the failure as it was.
  probe->Answer(true);
  monitor->SetIsConnected(true);
  auto seen = FailureOf<WebException>(selector.DoAsync<int>(failing, Offline(3), true));
  EXPECT_EQ(seen.Status(), WebExceptionStatus::NameResolutionFailure);
  EXPECT_EQ(seen.Url(), "https://svc.test/");
  EXPECT_EQ(probe->Calls(), 2);

  // DoOnlineAsync checks too, then raises the failure whatever the answer.
  probe->Answer(false);
  EXPECT_THROW(selector.DoOnlineAsync<int>(failing).Wait(), WebException);
  EXPECT_EQ(probe->Calls(), 3);
  EXPECT_FALSE(monitor->IsConnected());

  // A check that fails replaces the failure.
  monitor->SetIsConnected(true);
  probe->Fail(true);
  EXPECT_THROW(selector.DoAsync<int>(failing, Offline(3), true).Wait(), std::invalid_argument);
}

TEST_F(OnlineStatusExecutionSelectorTest, OtherFailuresReachTheCallerWithoutACheck) {
  auto monitor = Monitor(true);
  auto failingAuth = [] { return Task<>::FromException(std::make_exception_ptr(NameResolution())); };
  OnlineStatusExecutionSelector selector(monitor, failingAuth);
  probe->Answer(false);
  // A failing authentication step counts as the online executor's failure.
  EXPECT_EQ(selector.DoAsync<int>(Online([] { return 7; }), Offline(3), true).Result(), 3);
  EXPECT_EQ(onlineRuns.load(), 0);

  monitor->SetIsConnected(true);
  OnlineStatusExecutionSelector plain(monitor);
  auto service = Online(
      []() -> int { throw WebAPIException("Server sent error: QUOTA (12)", 12, std::string("QUOTA")); });
  EXPECT_EQ(FailureOf<WebAPIException>(plain.DoAsync<int>(service, Offline(3), true)).ErrorCode(), 12);
  EXPECT_THROW(
      plain.DoAsync<int>(Online([]() -> int { throw std::logic_error("bug"); }), Offline(3), true).Wait(),
      std::logic_error);
  EXPECT_EQ(probe->Calls(), 1);  // only the authentication failure's
}

TEST_F(OnlineStatusExecutionSelectorTest, ArgumentErrorsComeThroughTheTask) {
  EXPECT_THROW(OnlineStatusExecutionSelector(nullptr), ::Engine::ArgumentNullException);
  OnlineStatusExecutionSelector selector(Monitor(true));
  struct Case {
    Task<int> task;
    std::string param;
  };
  std::vector<Case> cases;
  cases.push_back({selector.DoAsync<int>(Online([] { return 1; }), nullptr, true), "offlineExecutor"});
  cases.push_back({selector.DoAsync<int>(nullptr, nullptr, true), "onlineExecutor"});
  cases.push_back({selector.DoOnlineAsync<int>(nullptr), "onlineExecutor"});
  for (auto& c : cases) EXPECT_EQ(FailureOf<::Engine::ArgumentNullException>(c.task).ParamName(), c.param);
  EXPECT_EQ(FailureOf<::Engine::ArgumentNullException>(selector.DoAsync(
                                                           nullptr, [] {}, false))
                .ParamName(),
            "onlineExecutor");
  EXPECT_EQ(onlineRuns.load(), 0);
}

TEST_F(OnlineStatusExecutionSelectorTest, WhatCountsAsANetworkError) {
  using S = OnlineStatusExecutionSelector;
  EXPECT_FALSE(S::IsNetworkErrorException(nullptr));
  EXPECT_TRUE(S::IsNetworkErrorException(std::make_exception_ptr(NameResolution())));
  EXPECT_TRUE(S::IsNetworkErrorException(std::make_exception_ptr(
      WebException("u", WebExceptionStatus::ProtocolError, 500, std::string("Internal"), "m"))));
  EXPECT_TRUE(S::IsNetworkErrorException(
      std::make_exception_ptr(WebAPIException("m", -1, std::string("NETWORK_ERROR")))));
  EXPECT_FALSE(S::IsNetworkErrorException(
      std::make_exception_ptr(WebAPIException("m", -2, std::string("INVALID_RESPONSE_BODY")))));
  EXPECT_FALSE(S::IsNetworkErrorException(std::make_exception_ptr(std::runtime_error("x"))));
}

// The whole way against the REST peer: a service that cannot be reached, a caller that turns the
// error into a WebAPIException, and a probe of the peer's ping address that decides.
class SelectorAgainstThePeerTest : public RestPeerTest {};

TEST_F(SelectorAgainstThePeerTest, UnreachableServiceFallsBackOnlyWhenTheProbeFails) {
  ::Engine::Reachability::Inject(::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ::Engine::Reachability::Poll();
  auto monitor = std::make_shared<Connectivity>(std::make_shared<HttpClientNetworkReachability>(),
                                                peer.Url("/ping"), true);
  OnlineStatusExecutionSelector selector(monitor);
  Peers::RefusedPort nobody;
  auto service = std::make_shared<WebAPIManager>(nobody.Url("/api"));
  std::function<Task<NameCount>()> online = [service]() -> Task<NameCount> {
    ::Engine::TaskCompletionSource<NameCount> source;
    auto request = service->CreateRequest<NameCount>("GET", "secure/profile", nullptr, nullptr);
    request->AddCompleted([source](IWebAPIRequest<NameCount>&, const IWebAPIResponse<NameCount>& response) {
      if (response.HasError())
        source.TrySetException(std::make_exception_ptr(
            WebAPIException("Server sent error: " + response.Error()->Name().value_or("") + " (" +
                                std::to_string(response.Error()->Code()) + ")",
                            response.Error())));
      else
        source.TrySetResult(response.Body());
    });
    request->SendRequest();
    return source.Task();
  };
  std::function<NameCount()> offline = [] { return NameCount{"cached", 1}; };

  peer.SetPingStatus(200);
  auto online_failure = selector.DoAsync<NameCount>(online, offline, true);
  EXPECT_THROW(online_failure.Wait(), WebAPIException);
  EXPECT_TRUE(monitor->IsConnected());

  peer.SetPingStatus(503);
  EXPECT_EQ(selector.DoAsync<NameCount>(online, offline, true).Result().name, "cached");
  EXPECT_FALSE(monitor->IsConnected());
  EXPECT_EQ(peer.PingCount(), 2);
  ::Engine::Reachability::UseHost();
}

}  // namespace
}  // namespace VeskWeb
