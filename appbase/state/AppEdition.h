#pragma once
// What this build of the app is: its identity and store links, the edition's switches for the
// settings and profile screens, the family of apps that share its folder, and the partner-service
// app ids. Written at start-up from the configuration and the content settings; per world, main
// thread only.
//
//   if (*AppEdition::isLumenoVaz) ...
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "web/messages/OsType.h"

class AppEdition {
 public:
  template <class T>
  using Value = Engine::PerWorld<T>;

  static inline Value<bool> UseBluetoothPen{false};
  static inline Value<bool> isOnKidsMode{false};
  static inline Value<bool> useUpdateaApps{true};
  static inline Value<std::string> launcher_appIdentificationMid{std::string("Launcher")};
  static inline Value<OsType> deviceType{static_cast<OsType>(0)};  // 0: neither phone
  static inline Value<std::string> appProductId;
  static inline Value<std::string> google_play_uri;
  static inline Value<std::string> app_store_uri;
  static inline Value<bool> isLumenoVaz{false};
  static inline Value<bool> showSignUp{false};
  static inline Value<bool> settings_Account{true};
  static inline Value<bool> settings_UserProfile{true};
  static inline Value<bool> profileSettings_UseHomeUI{false};
  static inline Value<bool> profileSettings_useKivoUIPen{false};
  static inline Value<bool> profileSettings_isMainScene{false};
  static inline Value<bool> profileSettings_UserProfileUI{true};
  static inline Value<bool> isVazTile{false};

  // Embedded builds, and builds whose identifier is one of the family's apps that share the folder.
  static bool IsSDCardPermission();
  // The family's package identifiers besides this app's own `identification` (configuration).
  static inline Value<std::vector<std::string>> sdCardPermissionApps;
  // The partner-service app id: "{0}.{1}" of the `app_id` row for
  // "{appIdentificationMid}_{platform}_{marketRegion}" and the release year; empty (and tried
  // again at the next read) while the row or the content settings are missing.
  static std::string HoplarkAppID();
  // The first three '.'-separated parts of HoplarkAppID; empty with fewer parts.
  static std::string HoplarkDashboardAppID();
  // The partner-service parts of the content-bundle settings (installed by the content layer).
  struct HoplarkSettings {
    std::string marketRegion;
    int releaseYear = 0;
  };
  static void SetHoplarkSettingsSource(std::function<std::optional<HoplarkSettings>()> source);

 private:
  static inline Value<std::string> hoplarkAppID;
  static inline Value<std::string> hoplarkDashboardAppID;
  static inline Value<std::function<std::optional<HoplarkSettings>()>> hoplarkSettings;
};
