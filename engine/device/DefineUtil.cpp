#include "engine/device/DefineUtil.h"

#include "engine/device/UrlScheme.h"
#include "platform/device/Application.h"
#include "platform/runtime/DateTime.h"

int64_t DefineUtil::GetCurrUnixTimeMilliseconds() {
  return Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
}

std::shared_ptr<Engine::Sprite> DefineUtil::GetSprite(
    const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, const std::string& spriteName) {
  for (const auto& sprite : sprites)
    if (sprite && sprite->name() == spriteName) return sprite;
  return nullptr;
}

bool DefineUtil::HasInstalled(const std::string& identification) {
  if (identification.empty()) return false;
  return UrlScheme::HasInstalled(identification);
}

bool DefineUtil::OpenApplication(const std::string& identification, const std::string& message,
                                 const std::string& googleuri, const std::string& appleUri) {
  if (identification.empty()) return false;
  if (UrlScheme::HasInstalled(identification)) return UrlScheme::OpenLauncher(identification, message);
  auto platform = Engine::Application::Platform();
  std::string store = platform == Engine::RuntimePlatform::Android        ? googleuri
                      : platform == Engine::RuntimePlatform::IPhonePlayer ? appleUri
                                                                          : std::string();
  Engine::Application::OpenURL(store);
  return false;
}
