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

// The forms without a result run as the forms with one, on a placeholder value.
::Engine::Task<void> OnlineStatusExecutionSelector::DoAsync(
    std::function<::Engine::Task<void>()> onlineExecutor, std::function<void()> offlineExecutor,
    bool shouldExecuteOnline) {
  std::function<::Engine::Task<bool>()> online;
  if (onlineExecutor) online = [onlineExecutor] { return onlineExecutor().Then([] { return true; }); };
  std::function<bool()> offline;
  if (offlineExecutor)
    offline = [offlineExecutor] {
      offlineExecutor();
      return true;
    };
  return DoAsync<bool>(std::move(online), std::move(offline), shouldExecuteOnline).Then([](bool) {});
}

::Engine::Task<void> OnlineStatusExecutionSelector::DoOnlineAsync(
    std::function<::Engine::Task<void>()> onlineExecutor) {
  std::function<::Engine::Task<bool>()> online;
  if (onlineExecutor) online = [onlineExecutor] { return onlineExecutor().Then([] { return true; }); };
  return DoOnlineAsync<bool>(std::move(online)).Then([](bool) {});
}

}  // namespace VeskWeb
