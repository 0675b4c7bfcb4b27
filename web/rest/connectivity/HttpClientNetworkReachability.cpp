#include "web/rest/connectivity/HttpClientNetworkReachability.h"

#include "platform/device/Reachability.h"

namespace VeskWeb {

HttpClientNetworkReachability::HttpClientNetworkReachability(std::shared_ptr<::Engine::HttpClient> httpClient)
    : httpClient_(httpClient ? std::move(httpClient) : std::make_shared<::Engine::HttpClient>()) {}

::Engine::Task<bool> HttpClientNetworkReachability::IsReachableAsync(const std::string& url, int timeout) {
  auto client = httpClient_;
  if (::Engine::Reachability::InternetReachability() == ::Engine::NetworkReachability::NotReachable)
    co_return false;
  client->SetTimeout(std::chrono::milliseconds(timeout));
  std::shared_ptr<::Engine::HttpTransfer> transfer;
  bool reached = false;
  try {
    transfer = client->Send({.method = "GET", .url = url});
    ::Engine::HttpResponseHead head = co_await transfer->Response();
    reached = head.statusCode == 200;
  } catch (const std::exception&) {
    reached = false;
  }
  co_return reached;
}

}  // namespace VeskWeb
