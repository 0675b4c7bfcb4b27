#include "web/rest/connectivity/EngineNetworkReachability.h"

#include <cmath>

#include "core/threading/MainThreadScheduler.h"
#include "engine/debug/Debug.h"
#include "platform/device/Reachability.h"
#include "platform/net/WebRequest.h"

namespace VeskWeb::Engine {

int EngineNetworkReachability::TimeoutSeconds(int timeout) {
  // std::rint rounds to the nearest whole number, halves to even.
  return static_cast<int>(std::rint(static_cast<double>(timeout) / 1000.0));
}

::Engine::Task<bool> EngineNetworkReachability::IsReachableAsync(const std::string& url, int timeout) {
  ::Engine::TaskCompletionSource<bool> source;
  auto probe = [source, url, timeout] {
    if (::Engine::Reachability::InternetReachability() == ::Engine::NetworkReachability::NotReachable) {
      source.TrySetResult(false);
      return;
    }
    try {
      auto request = ::Engine::WebRequest::Get(url);
      request.SetTimeout(TimeoutSeconds(timeout));
      // The callback keeps a handle, so the request lives until it is done.
      request.OnCompleted([source, request](::Engine::WebRequest& done) {
        if (done.Result() == ::Engine::WebRequestResult::Success) {
          source.TrySetResult(true);
        } else {
          Debug::LogErrorFormat("Failed to perform network reachability check: {0}", done.Error());
          source.TrySetResult(false);
        }
      });
      request.Send();
    } catch (const std::exception& e) {
      Debug::LogErrorFormat("Failed to perform network reachability check: {0}", std::string(e.what()));
      source.TrySetResult(false);
    }
  };
  if (Utils::Engine::MainThreadScheduler::IsRunningOnMainThread())
    probe();
  else
    Utils::Engine::MainThreadScheduler::Schedule(std::function<void()>(probe));
  return source.Task();
}

}  // namespace VeskWeb::Engine
