#pragma once
// Re-checks a connectivity monitor every few seconds for as long as it says disconnected (and is
// not in offline mode), so that a regained connection is noticed without a failure; a connected
// monitor is never probed. Run starts the loop unless one runs; its first pass runs on the calling
// thread up to its first wait, later ones on pool threads. Stop ends it at its next wait. A pass
// that fails ends the loop and is logged; only Stop then Run starts it again.
#include <memory>
#include <mutex>

#include "platform/runtime/CancellationToken.h"
#include "web/rest/connectivity/IConnectivity.h"

namespace VeskWeb {

class RecurringConnectivityChecker {
 public:
  // ArgumentNullException("connectivity"); ArgumentOutOfRangeException("secondsBetweenChecks").
  RecurringConnectivityChecker(std::shared_ptr<IConnectivity> connectivity, float secondsBetweenChecks);

  void Run();
  void Stop();

 private:
  static ::Engine::Task<void> Loop(std::shared_ptr<IConnectivity> connectivity, float secondsBetweenChecks,
                                   ::Engine::CancellationToken token);

  std::shared_ptr<IConnectivity> connectivity_;
  float secondsBetweenChecks_ = 10.0f;
  std::mutex mutex_;
  std::shared_ptr<::Engine::CancellationTokenSource> cts_;
};

}  // namespace VeskWeb
