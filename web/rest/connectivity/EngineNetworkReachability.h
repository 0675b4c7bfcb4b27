#pragma once
// The probe over the engine's web request, which lives on the main thread: called there it
// starts at once, called elsewhere it waits for the scheduler's next run. No request when the
// engine says the device has no route; otherwise a GET whose time limit is the timeout in whole
// seconds (halves to even); an answer without a network or HTTP error (400 or above) counts.
// Each failed request is logged.
#include "web/rest/connectivity/INetworkReachability.h"

namespace VeskWeb::Engine {

class EngineNetworkReachability : public ::VeskWeb::INetworkReachability {
 public:
  ::Engine::Task<bool> IsReachableAsync(const std::string& url, int timeout) override;

  // `timeout` milliseconds as whole seconds, halves to even (2500 gives 2, 3500 gives 4).
  static int TimeoutSeconds(int timeout);
};

}  // namespace VeskWeb::Engine
