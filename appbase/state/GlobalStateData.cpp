/*
 * Answers questions about the play state from its stored values: settings options, tutorial flag,
 * SD card permission and partner app ids. Some reads also change state: an unset Wi-Fi option
 * becomes false, the tutorial question runs its hook, and the app ids are cached once built.
 * Asking for the dashboard id can build both ids.
 */
#include "appbase/state/GlobalStateData.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "web/WebAppHooks.h"

bool GlobalStateData::Option_useWifi() {
  if (!option_useWifi->has_value()) *option_useWifi = false;
  return **option_useWifi;
}

bool GlobalStateData::Option_capacity() { return !WebAppHooks::Current().isEmbedded && *option_capacity; }
bool GlobalStateData::Option_download() { return !WebAppHooks::Current().isEmbedded && *option_download; }

bool GlobalStateData::IsTutorial() {
  // The hook may change the flag, so it runs before the flag is read.
  if (auto& hook = *OnCallTutorialAble) hook();
  return *isTutorial;
}

bool GlobalStateData::IsSDCardPermission() {
  // An embedded build passes whatever its identifier is; otherwise the identifier must equal the
  // app's own or stand in the list.
  if (WebAppHooks::Current().isEmbedded) return true;
  const std::string id = Engine::Application::Identifier();
  if (id == *identification) return true;
  const auto& apps = *sdCardPermissionApps;
  return std::find(apps.begin(), apps.end(), id) != apps.end();
}

void GlobalStateData::SetHoplarkSettingsSource(std::function<std::optional<HoplarkSettings>()> source) {
  *hoplarkSettings = std::move(source);
}

std::string GlobalStateData::HoplarkAppID() {
  if (!hoplarkAppID->empty()) return *hoplarkAppID;
  auto settings = *hoplarkSettings ? (*hoplarkSettings)() : std::nullopt;
  if (!settings) return {};
  auto platform = Engine::Application::Platform();
  std::string platformName = platform == Engine::RuntimePlatform::IPhonePlayer ? "ios"
                             : platform == Engine::RuntimePlatform::Android    ? "android"
                                                                               : "";
  std::string key =
      Engine::Format("{0}_{1}_{2}", *appIdentificationMid, platformName, settings->marketRegion);
  // The table is tested before the look-up, so a table not yet loaded is handled like a missing
  // row: logged, answered with an empty id and tried again at the next read.
  auto row = Orvane::MasterTableAppID::GetDic() ? Orvane::MasterTableAppID::GetInfo(key) : nullptr;
  if (!row) {
    Debug::LogErrorFormat("not found MasterInfoAppID : {0}", key);
    return {};
  }
  *hoplarkAppID = Engine::Format("{0}.{1}", row->AppID.value_or(""), settings->releaseYear);
  return *hoplarkAppID;
}

std::string GlobalStateData::HoplarkDashboardAppID() {
  if (hoplarkDashboardAppID->empty()) {
    auto parts = Engine::Strings::Split(HoplarkAppID(), '.');
    // With fewer than three parts, as in "short.2024", nothing is cached and the answer is empty.
    if (parts.size() >= 3)
      *hoplarkDashboardAppID = Engine::Format("{0}.{1}.{2}", parts[0], parts[1], parts[2]);
  }
  return *hoplarkDashboardAppID;
}
