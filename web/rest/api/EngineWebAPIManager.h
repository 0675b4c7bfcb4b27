#pragma once
// The REST manager for use inside the engine: the user agent's product name and version are the
// application's own (Engine::Application).
#include "web/rest/api/WebAPIManager.h"

namespace VeskWeb::Engine {

class EngineWebAPIManager : public WebAPIManager {
 public:
  explicit EngineWebAPIManager(const std::string& baseEndpointUrl);
  explicit EngineWebAPIManager(const std::optional<::Engine::Uri>& baseEndpointUrl);

  std::string GetProductName() override;
  std::string GetProductVersion() override;

 protected:
  // Nothing of its own to release.
  void Dispose(bool disposing) override;
};

}  // namespace VeskWeb::Engine
