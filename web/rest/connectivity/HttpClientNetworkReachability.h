#pragma once
// The probe over the platform's HTTP client: no request at all when the device reports no
// network interface; otherwise a GET of the address (redirects followed) that counts only when it
// answers 200 exactly. Anything that goes wrong on the way answers false; a time limit of 0 or
// less fails the task. One client serves every probe.
#include <memory>

#include "platform/net/HttpClient.h"
#include "web/rest/connectivity/INetworkReachability.h"

namespace VeskWeb {

class HttpClientNetworkReachability : public INetworkReachability {
 public:
  // None makes a client of its own.
  explicit HttpClientNetworkReachability(std::shared_ptr<::Engine::HttpClient> httpClient = nullptr);
  ::Engine::Task<bool> IsReachableAsync(const std::string& url, int timeout) override;

 private:
  std::shared_ptr<::Engine::HttpClient> httpClient_;
};

}  // namespace VeskWeb
