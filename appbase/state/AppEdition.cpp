/*
 * Builds the partner app id from the identification, the platform and the installed settings by
 * way of a master-data row, then cuts the dashboard id from it. Each id is cached once it is
 * non-empty, so later changes to the source or the table do not alter it. A failed read caches
 * nothing.
 */
#include "appbase/state/AppEdition.h"

#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "web/WebServiceSettings.h"

void AppEdition::SetHoplarkSettingsSource(std::function<std::optional<HoplarkSettings>()> source) {
  *hoplarkSettings = std::move(source);
}

std::string AppEdition::HoplarkAppID() {
  if (!hoplarkAppID->empty()) return *hoplarkAppID;
  auto settings = *hoplarkSettings ? (*hoplarkSettings)() : std::nullopt;
  if (!settings) return {};
  auto platform = Engine::Application::Platform();
  std::string platformName = platform == Engine::RuntimePlatform::IPhonePlayer ? "ios"
                             : platform == Engine::RuntimePlatform::Android    ? "android"
                                                                               : "";
  // "Launcher" on Android with region "kr" gives "Launcher_android_kr"; on another platform the
  // middle part is empty.
  std::string key = Engine::Format("{0}_{1}_{2}", *CommonGlobalStateData::appIdentificationMid, platformName,
                                   settings->marketRegion);
  auto row = Orvane::MasterTableAppID::GetDic() ? Orvane::MasterTableAppID::GetInfo(key) : nullptr;
  if (!row) {
    Debug::LogErrorFormat("not found MasterInfoAppID : {0}", key);
    return {};
  }
  *hoplarkAppID = Engine::Format("{0}.{1}", row->AppID.value_or(""), settings->releaseYear);
  return *hoplarkAppID;
}

std::string AppEdition::HoplarkDashboardAppID() {
  if (hoplarkDashboardAppID->empty()) {
    auto parts = Engine::Strings::Split(HoplarkAppID(), '.');
    // "com.partner.dash.2024" has four parts and keeps the first three. "short.2024" has two, so
    // the cache stays empty and the next call splits again.
    if (parts.size() >= 3)
      *hoplarkDashboardAppID = Engine::Format("{0}.{1}.{2}", parts[0], parts[1], parts[2]);
  }
  return *hoplarkDashboardAppID;
}
