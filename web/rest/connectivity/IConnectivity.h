#pragma once
// Whether network work may be tried now: `IsConnected`, set by reachability probes when somebody
// asks for a check, and `IsOfflineModeEnabled`, a switch a caller sets. Network operations are
// enabled only while connected and not offline. Each change of IsConnected raises
// ConnectivityChanged, on the thread where the probe finished.
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Task.h"
#include "web/rest/api/CallbackList.h"
#include "web/rest/connectivity/ConnectivityChangedEventArgs.h"
#include "web/rest/connectivity/INetworkReachability.h"

namespace VeskWeb {

class IConnectivity;
using ConnectivityChangedEventHandler =
    std::function<void(IConnectivity& sender, const ConnectivityChangedEventArgs& e)>;

class IConnectivity {
 public:
  virtual ~IConnectivity() = default;
  virtual CallbackId AddConnectivityChanged(ConnectivityChangedEventHandler handler) = 0;
  virtual bool RemoveConnectivityChanged(CallbackId id) = 0;
  virtual bool IsConnected() const = 0;
  virtual bool IsOfflineModeEnabled() const = 0;
  virtual void SetIsOfflineModeEnabled(bool value) = 0;
  virtual bool IsNetworkOpsEnabled() const = 0;
  virtual const std::shared_ptr<INetworkReachability>& NetworkReachability() const = 0;
  virtual void SetNetworkReachability(std::shared_ptr<INetworkReachability> value) = 0;
  virtual const std::string& PingUrl() const = 0;
  virtual void SetPingUrl(std::string value) = 0;
  // Milliseconds.
  virtual int Timeout() const = 0;
  virtual void SetTimeout(int value) = 0;
  // Probes the ping address and answers the new IsConnected; a probe that fails leaves the value
  // and fails the task.
  virtual ::Engine::Task<bool> CheckConnectivityAsync() = 0;
};

}  // namespace VeskWeb
