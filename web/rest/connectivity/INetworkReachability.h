#pragma once
// A reachability probe: whether an address answers, within `timeout` milliseconds. Network
// trouble answers false; only a probe that cannot run at all (an invalid limit) fails the task.
#include <string>

#include "platform/runtime/Task.h"

namespace VeskWeb {

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual ::Engine::Task<bool> IsReachableAsync(const std::string& url, int timeout) = 0;
};

}  // namespace VeskWeb
