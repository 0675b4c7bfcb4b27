/*
 * Keeps one process-wide set of limits behind a mutex, handed out and replaced as a whole, and
 * raises the open-file limit.
 */
#include "services/servers/ConnectionLimits.h"

#include <sys/resource.h>

#include <mutex>

namespace Peers {

namespace {
std::mutex defaultMutex;
ConnectionLimits defaults;
}  // namespace

ConnectionLimits ConnectionLimits::Default() {
  std::lock_guard lock(defaultMutex);
  return defaults;
}

void ConnectionLimits::SetDefault(const ConnectionLimits& limits) {
  std::lock_guard lock(defaultMutex);
  defaults = limits;
}

void ConnectionLimits::RaiseOpenFileLimit() {
  static std::once_flag once;
  std::call_once(once, [] {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
      // A process may raise its soft limit as far as the hard one without special rights.
      files.rlim_cur = files.rlim_max;
      setrlimit(RLIMIT_NOFILE, &files);
    }
  });
}

}  // namespace Peers
