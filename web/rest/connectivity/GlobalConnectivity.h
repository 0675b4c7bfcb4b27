#pragma once
// The process-wide connectivity monitor, made on first use in each world: over the HTTP-client
// probe with a client of its own, probing DefaultPingUrl, starting connected (so the first network
// operation is always tried and a failure is what first marks it disconnected).
#include <memory>
#include <string_view>

#include "web/rest/connectivity/IConnectivity.h"

namespace VeskWeb {

class GlobalConnectivity {
 public:
  // The home page of a large, widely reachable public site.
  static constexpr std::string_view DefaultPingUrl = "https://www.apple.com/";

  static std::shared_ptr<IConnectivity> Instance();
};

}  // namespace VeskWeb
