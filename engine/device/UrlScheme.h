#pragma once
// The URL-scheme plug-in: whether another app is installed, and opening it with a message.
// Plug-in errors reach the caller; the class handle is released first.
#include <string>

class UrlScheme {
 public:
  static constexpr const char* JavaClass = "com.veskid.urlschemeplugin.UrlSchemePluginActivity";
  static bool HasInstalled(const std::string& urlQuery);
  static bool OpenLauncher(const std::string& urlQuery, const std::string& message);
};
