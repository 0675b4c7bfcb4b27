#pragma once
// The connectivity monitor over a reachability probe (see IConnectivity). Checks may run at once
// (the selector's and the recurring checker's); the last to finish decides the value. Make it
// shared: a check in flight keeps its monitor.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "web/rest/connectivity/IConnectivity.h"

namespace VeskWeb {

class Connectivity : public IConnectivity, public std::enable_shared_from_this<Connectivity> {
 public:
  // ArgumentNullException("networkReachability" / "pingUrl"); ArgumentException "The ping url
  // cannot be empty or whitespace." naming "pingUrl".
  Connectivity(std::shared_ptr<INetworkReachability> networkReachability,
               const std::optional<std::string>& pingUrl, bool isConnected);

  CallbackId AddConnectivityChanged(ConnectivityChangedEventHandler handler) override {
    return connectivityChanged_.Add(std::move(handler));
  }
  bool RemoveConnectivityChanged(CallbackId id) override { return connectivityChanged_.Remove(id); }
  bool IsConnected() const override { return isConnected_.load(); }
  // Stores a new value and raises ConnectivityChanged once; the same value changes nothing.
  void SetIsConnected(bool value);
  bool IsOfflineModeEnabled() const override { return isOfflineModeEnabled_.load(); }
  void SetIsOfflineModeEnabled(bool value) override { isOfflineModeEnabled_.store(value); }
  bool IsNetworkOpsEnabled() const override { return IsConnected() && !IsOfflineModeEnabled(); }
  const std::shared_ptr<INetworkReachability>& NetworkReachability() const override {
    return networkReachability_;
  }
  void SetNetworkReachability(std::shared_ptr<INetworkReachability> value) override;
  const std::string& PingUrl() const override { return pingUrl_; }
  void SetPingUrl(std::string value) override { pingUrl_ = std::move(value); }
  int Timeout() const override { return timeout_.load(); }
  void SetTimeout(int value) override { timeout_.store(value); }
  ::Engine::Task<bool> CheckConnectivityAsync() override;

 private:
  std::atomic<bool> isConnected_;
  CallbackList<IConnectivity&, const ConnectivityChangedEventArgs&> connectivityChanged_;
  std::atomic<bool> isOfflineModeEnabled_{false};
  std::shared_ptr<INetworkReachability> networkReachability_;
  std::string pingUrl_;
  std::atomic<int> timeout_{5000};
};

}  // namespace VeskWeb
