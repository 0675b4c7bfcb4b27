#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

#include "web/rest/api/WebAPIError.h"
#include "web/rest/api/WebAPIException.h"
#include "web/rest/connectivity/OfflineModeEnabledException.h"
#include "web/rest/transport/WebException.h"

namespace VeskWeb {

namespace {
// The shared step of selectors that need no authentication.
::Engine::Task<void> CompletedAuthentication() { return ::Engine::Task<>::CompletedTask(); }
}  // namespace

OnlineStatusExecutionSelector::OnlineStatusExecutionSelector(std::shared_ptr<IConnectivity> connectivity,
                                                             AuthFactory authFactory)
    : connectivity_(std::move(connectivity)), authFactory_(std::move(authFactory)) {
  if (!connectivity_) throw ::Engine::ArgumentNullException("connectivity");
  if (!authFactory_) authFactory_ = CompletedAuthentication;
}

bool OnlineStatusExecutionSelector::IsNetworkErrorException(const std::exception_ptr& error) {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const WebAPIException& e) {
    return e.ErrorCode() == WebAPIError::NetworkErrorCode;
  } catch (const WebException&) {
    return true;
  } catch (...) {
    return false;
  }
}

void OnlineStatusExecutionSelector::ThrowIfNetworkDisabled(const IConnectivity& connectivity) {
  if (connectivity.IsNetworkOpsEnabled()) return;
  if (connectivity.IsOfflineModeEnabled())
    throw OfflineModeEnabledException("Offline mode is enabled. Unable to perform network operation.");
  throw WebAPIException("Network Error", WebAPIError::NetworkErrorCode,
                        std::string(WebAPIError::NetworkErrorName));
}

::Engine::Task<void> OnlineStatusExecutionSelector::DoAsync(
    std::function<::Engine::Task<void>()> onlineExecutor, std::function<void()> offlineExecutor,
    bool shouldExecuteOnline) {
  auto connectivity = connectivity_;
  auto auth = authFactory_;
  if (!onlineExecutor) throw ::Engine::ArgumentNullException("onlineExecutor");
  if (!offlineExecutor) throw ::Engine::ArgumentNullException("offlineExecutor");
  if (!connectivity->IsNetworkOpsEnabled() || !shouldExecuteOnline) {
    offlineExecutor();
    co_return;
  }
  std::exception_ptr failure;
  try {
    co_await auth();
    co_await onlineExecutor();
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!IsNetworkErrorException(failure)) std::rethrow_exception(failure);
  bool connected = co_await connectivity->CheckConnectivityAsync();
  if (connected) std::rethrow_exception(failure);
  offlineExecutor();
}

::Engine::Task<void> OnlineStatusExecutionSelector::DoOnlineAsync(
    std::function<::Engine::Task<void>()> onlineExecutor) {
  auto connectivity = connectivity_;
  auto auth = authFactory_;
  if (!onlineExecutor) throw ::Engine::ArgumentNullException("onlineExecutor");
  ThrowIfNetworkDisabled(*connectivity);
  std::exception_ptr failure;
  try {
    co_await auth();
    co_await onlineExecutor();
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  if (IsNetworkErrorException(failure)) co_await connectivity->CheckConnectivityAsync();
  std::rethrow_exception(failure);
}

}  // namespace VeskWeb
