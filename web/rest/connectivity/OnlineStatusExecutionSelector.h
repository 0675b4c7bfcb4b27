#pragma once
// Runs an operation online (against a web service) or through its offline alternative (a local
// cache) by the state of a connectivity monitor. A network failure of the online path leads to a
// fresh check: when it finds the device offline the offline answer is given, when it finds it
// online the failure reaches the caller unchanged. DoOnlineAsync runs operations that have no
// offline alternative and refuses them up front while network work is disabled.
//
// Every failure, argument errors included, comes through the returned task. Continuations run on
// the threads that complete the awaited tasks (pool threads), never back on the caller's: callers
// that touch the UI move to the main thread themselves.
#include <exception>
#include <functional>
#include <memory>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Task.h"
#include "web/rest/connectivity/IConnectivity.h"

namespace VeskWeb {

class OnlineStatusExecutionSelector {
 public:
  using AuthFactory = std::function<::Engine::Task<void>()>;

  // ArgumentNullException("connectivity"); no authFactory: an already completed step.
  explicit OnlineStatusExecutionSelector(std::shared_ptr<IConnectivity> connectivity,
                                         AuthFactory authFactory = nullptr);

  ::Engine::Task<void> DoAsync(std::function<::Engine::Task<void>()> onlineExecutor,
                               std::function<void()> offlineExecutor, bool shouldExecuteOnline);
  template <class T>
  ::Engine::Task<T> DoAsync(std::function<::Engine::Task<T>()> onlineExecutor,
                            std::function<T()> offlineExecutor, bool shouldExecuteOnline);
  ::Engine::Task<void> DoOnlineAsync(std::function<::Engine::Task<void>()> onlineExecutor);
  template <class T>
  ::Engine::Task<T> DoOnlineAsync(std::function<::Engine::Task<T>()> onlineExecutor);

  // A WebAPIException whose error code is -1, or any WebException.
  static bool IsNetworkErrorException(const std::exception_ptr& error);

 private:
  // Refuses network work while it is disabled: OfflineModeEnabledException in offline mode, else
  // the "Network Error" WebAPIException (code -1, "NETWORK_ERROR").
  static void ThrowIfNetworkDisabled(const IConnectivity& connectivity);

  std::shared_ptr<IConnectivity> connectivity_;
  AuthFactory authFactory_;
};

template <class T>
::Engine::Task<T> OnlineStatusExecutionSelector::DoAsync(std::function<::Engine::Task<T>()> onlineExecutor,
                                                         std::function<T()> offlineExecutor,
                                                         bool shouldExecuteOnline) {
  auto connectivity = connectivity_;
  auto auth = authFactory_;
  if (!onlineExecutor) throw ::Engine::ArgumentNullException("onlineExecutor");
  if (!offlineExecutor) throw ::Engine::ArgumentNullException("offlineExecutor");
  if (!connectivity->IsNetworkOpsEnabled() || !shouldExecuteOnline) co_return offlineExecutor();
  std::exception_ptr failure;
  try {
    co_await auth();
    co_return co_await onlineExecutor();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!IsNetworkErrorException(failure)) std::rethrow_exception(failure);
  bool connected = co_await connectivity->CheckConnectivityAsync();
  if (connected) std::rethrow_exception(failure);
  co_return offlineExecutor();
}

template <class T>
::Engine::Task<T> OnlineStatusExecutionSelector::DoOnlineAsync(
    std::function<::Engine::Task<T>()> onlineExecutor) {
  auto connectivity = connectivity_;
  auto auth = authFactory_;
  if (!onlineExecutor) throw ::Engine::ArgumentNullException("onlineExecutor");
  ThrowIfNetworkDisabled(*connectivity);
  std::exception_ptr failure;
  try {
    co_await auth();
    co_return co_await onlineExecutor();
  } catch (...) {
    failure = std::current_exception();
  }
  if (IsNetworkErrorException(failure)) co_await connectivity->CheckConnectivityAsync();
  std::rethrow_exception(failure);
}

}  // namespace VeskWeb
