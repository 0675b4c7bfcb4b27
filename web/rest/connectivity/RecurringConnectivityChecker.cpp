/*
 * Polls a connectivity monitor from one coroutine, which Run starts and Stop cancels through a
 * shared cancellation source. The mutex guards that source alone; the monitor and the interval are
 * set in the constructor and then only read. Loop is static and works on its own copies of both,
 * so it needs nothing from the checker after it has started.
 */
#include "web/rest/connectivity/RecurringConnectivityChecker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"

namespace VeskWeb {

RecurringConnectivityChecker::RecurringConnectivityChecker(std::shared_ptr<IConnectivity> connectivity,
                                                           float secondsBetweenChecks) {
  if (!connectivity) throw ::Engine::ArgumentNullException("connectivity");
  if (secondsBetweenChecks < 0)
    throw ::Engine::ArgumentOutOfRangeException("secondsBetweenChecks", std::to_string(secondsBetweenChecks));
  connectivity_ = std::move(connectivity);
  secondsBetweenChecks_ = secondsBetweenChecks;
}

void RecurringConnectivityChecker::Run() {
  ::Engine::CancellationToken token;
  {
    std::lock_guard lock(mutex_);
    // A loop that ended through an exception leaves its source uncancelled, so this test still
    // counts it as running until Stop is called.
    if (cts_ && !cts_->IsCancellationRequested()) return;
    cts_ = std::make_shared<::Engine::CancellationTokenSource>();
    token = cts_->Token();
  }
  // Called after the lock is released: the first pass runs on this thread, and a monitor that
  // calls Stop from within it would otherwise block on the mutex already held.
  Loop(connectivity_, secondsBetweenChecks_, token);
}

void RecurringConnectivityChecker::Stop() {
  std::lock_guard lock(mutex_);
  if (cts_) cts_->Cancel();
}

::Engine::Task<void> RecurringConnectivityChecker::Loop(std::shared_ptr<IConnectivity> connectivity,
                                                        float secondsBetweenChecks,
                                                        ::Engine::CancellationToken token) {
  // With no interval the loop still waits a millisecond, so that it never holds its thread.
  auto interval =
      std::chrono::milliseconds(std::max<long long>(1, std::llround(secondsBetweenChecks * 1000.0f)));
  try {
    while (!token.IsCancellationRequested()) {
      if (!connectivity->IsConnected() && !connectivity->IsOfflineModeEnabled())
        co_await connectivity->CheckConnectivityAsync();
      bool cancelled = false;
      try {
        co_await ::Engine::Task<>::Delay(interval, token);
      } catch (const ::Engine::OperationCanceledException&) {
        // A cancelled delay is the normal way to stop, so it is caught here and does not reach the
        // outer handler, which logs.
        cancelled = true;
      }
      if (cancelled) co_return;
    }
  } catch (const std::exception& e) {
    Utils::Logging::LogException(e);
  }
}

}  // namespace VeskWeb
