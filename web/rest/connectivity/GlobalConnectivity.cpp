#include "web/rest/connectivity/GlobalConnectivity.h"

#include "platform/runtime/PerWorld.h"
#include "web/rest/connectivity/Connectivity.h"
#include "web/rest/connectivity/HttpClientNetworkReachability.h"

namespace VeskWeb {

namespace {
struct Holder {
  std::shared_ptr<IConnectivity> instance =
      std::make_shared<Connectivity>(std::make_shared<HttpClientNetworkReachability>(),
                                     std::string(GlobalConnectivity::DefaultPingUrl), true);
};
::Engine::PerWorld<Holder> holder;
}  // namespace

std::shared_ptr<IConnectivity> GlobalConnectivity::Instance() { return holder->instance; }

}  // namespace VeskWeb
