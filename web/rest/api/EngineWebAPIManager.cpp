#include "web/rest/api/EngineWebAPIManager.h"

#include "platform/device/Application.h"

namespace VeskWeb::Engine {

EngineWebAPIManager::EngineWebAPIManager(const std::string& baseEndpointUrl)
    : EngineWebAPIManager(
          std::optional<::Engine::Uri>(::Engine::Uri(baseEndpointUrl, ::Engine::UriKind::Absolute))) {}

EngineWebAPIManager::EngineWebAPIManager(const std::optional<::Engine::Uri>& baseEndpointUrl)
    : WebAPIManager(baseEndpointUrl, DeferUserAgent{}) {
  userAgent_ = GetUserAgent();
}

std::string EngineWebAPIManager::GetProductName() { return ::Engine::Application::ProductName(); }

std::string EngineWebAPIManager::GetProductVersion() { return ::Engine::Application::Version(); }

void EngineWebAPIManager::Dispose(bool) {}

}  // namespace VeskWeb::Engine
