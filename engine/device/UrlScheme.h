#pragma once
// The URL-scheme plug-in: the message this app was launched or resumed with, whether another app
// is installed, and opening it with a message.
// Plug-in errors reach the caller; the class handle is released first.
#include <string>

class UrlScheme {
 public:
  static constexpr const char* JavaClass = "com.veskid.urlschemeplugin.UrlSchemePluginActivity";
  // Nothing to prepare.
  static void Initialize() {}
  // Empty when there is none.
  static std::string GetLauncherMessage();
  static bool HasInstalled(const std::string& urlQuery);
  static bool OpenLauncher(const std::string& urlQuery, const std::string& message);
};
