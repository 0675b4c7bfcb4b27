#pragma once
// The partner-service app ids of this build. They stay above the engine because they read the
// master data's app-id table; the rest of the edition is CommonGlobalStateData's. Per world, main
// thread only.
//
//   const std::string appId = AppEdition::HoplarkAppID();
#include <functional>
#include <optional>
#include <string>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/PerWorld.h"

class AppEdition {
 public:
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
  static inline Engine::PerWorld<std::string> hoplarkAppID;
  static inline Engine::PerWorld<std::string> hoplarkDashboardAppID;
  static inline Engine::PerWorld<std::function<std::optional<HoplarkSettings>()>> hoplarkSettings;
};
