/*
 * Checks the monitor's arguments, stores its connection state and updates that state from a probe.
 */
#include "web/rest/connectivity/Connectivity.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/Errors.h"

namespace VeskWeb {

namespace {
const std::string& CheckedPingUrl(const std::optional<std::string>& pingUrl) {
  if (!pingUrl) throw ::Engine::ArgumentNullException("pingUrl");
  // all_of is true for an empty range, so "" is refused along with "  ".
  if (std::all_of(pingUrl->begin(), pingUrl->end(), [](unsigned char c) { return std::isspace(c); }))
    throw ::Engine::ArgumentException("The ping url cannot be empty or whitespace.", "pingUrl");
  return *pingUrl;
}
}  // namespace

Connectivity::Connectivity(std::shared_ptr<INetworkReachability> networkReachability,
                           const std::optional<std::string>& pingUrl, bool isConnected)
    : isConnected_(isConnected) {
  if (!networkReachability) throw ::Engine::ArgumentNullException("networkReachability");
  pingUrl_ = CheckedPingUrl(pingUrl);
  networkReachability_ = std::move(networkReachability);
}

void Connectivity::SetNetworkReachability(std::shared_ptr<INetworkReachability> value) {
  networkReachability_ = std::move(value);
}

void Connectivity::SetIsConnected(bool value) {
  // The exchange is atomic, so of several threads storing the same new value only one sees the old
  // value and raises the event.
  if (isConnected_.exchange(value) == value) return;
  connectivityChanged_.Invoke(*this, ConnectivityChangedEventArgs{value});
}

::Engine::Task<bool> Connectivity::CheckConnectivityAsync() {
  // A check in flight keeps its monitor.
  std::shared_ptr<Connectivity> keep = weak_from_this().lock();
  // If the probe throws, the exception leaves through the task and the stored value stays as it
  // was.
  bool reachable = co_await networkReachability_->IsReachableAsync(pingUrl_, Timeout());
  SetIsConnected(reachable);
  co_return IsConnected();
}

}  // namespace VeskWeb
