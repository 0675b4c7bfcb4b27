#include "engine/device/UrlScheme.h"

#include "platform/device/JavaBridge.h"

std::string UrlScheme::GetLauncherMessage() {
  Engine::AndroidJavaClass plugin(JavaClass);
  return plugin.CallStatic<std::string>("GetLauncherMessage");
}

bool UrlScheme::HasInstalled(const std::string& urlQuery) {
  Engine::AndroidJavaClass plugin(JavaClass);
  return plugin.CallStatic<bool>("IsInstalled", urlQuery);
}

bool UrlScheme::OpenLauncher(const std::string& urlQuery, const std::string& message) {
  Engine::AndroidJavaClass plugin(JavaClass);
  return plugin.CallStatic<bool>("OpenLauncher", urlQuery, message);
}
