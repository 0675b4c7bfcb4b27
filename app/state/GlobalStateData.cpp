/*
 * Works out the shared values that need more than a plain read: flags that the embedded edition
 * overrides, the partner-service ids and the best-score key. The ids are built on first use from
 * the content settings and the app table, then kept; a failed lookup stores nothing, so a later
 * call tries again.
 */
#include "app/state/GlobalStateData.h"

#include <algorithm>

#include "app/root/AppManager.h"
#include "app/root/AppServices.h"
#include "engine/debug/Debug.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "web/WebAppHooks.h"

bool GlobalStateData::Option_useWifi() {
  if (!option_useWifi->has_value()) *option_useWifi = false;
  // The first star reaches the per-world value, the second the optional inside it.
  return **option_useWifi;
}

bool GlobalStateData::Option_capacity() { return !WebAppHooks::Current().isEmbedded && *option_capacity; }
bool GlobalStateData::Option_download() { return !WebAppHooks::Current().isEmbedded && *option_download; }

bool GlobalStateData::IsTutorial() {
  // The hook runs before the flag is read, so a change it makes counts in this very call.
  if (auto& hook = *OnCallTutorialAble) hook();
  return *isTutorial;
}

bool GlobalStateData::IsSDCardPermission() {
  if (WebAppHooks::Current().isEmbedded) return true;
  const std::string id = Engine::Application::Identifier();
  if (id == *identification) return true;
  const auto& apps = *sdCardPermissionApps;
  return std::find(apps.begin(), apps.end(), id) != apps.end();
}

// Replaces the previous source. Once HoplarkAppID has stored an id, a new source no longer affects
// it.
void GlobalStateData::SetHoplarkSettingsSource(std::function<std::optional<HoplarkSettings>()> source) {
  *hoplarkSettings = std::move(source);
}

// For example, mid "app" on Android in region "kr" looks up "app_android_kr"; a row with AppID
// "a.b.c" and release year 2020 gives "a.b.c.2020".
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
  // The table is checked first because it may not be loaded; that case is logged like a missing
  // row.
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
    // An id of "a.b.c.2020" gives "a.b.c". An empty id has too few parts, so nothing is stored.
    if (parts.size() >= 3)
      *hoplarkDashboardAppID = Engine::Format("{0}.{1}.{2}", parts[0], parts[1], parts[2]);
  }
  return *hoplarkDashboardAppID;
}

bool GlobalStateData::IsTutorialContentId(const std::string& contentId) {
  auto* app = AppManager::Instance();
  // Without an app, a data controller or a record, the content counts as not yet cleared.
  const LessonDataInfo* record =
      app && app->DataController() ? app->DataController()->GetDataInfo(*vaz_lesson_mid) : nullptr;
  return !record || !record->IsClearExercise(contentId);
}

std::string GlobalStateData::BestScoreKey() {
  const auto& exercise = *exerciseInfo;
  std::string owner;
  auto& hooks = AppHooks::Current();
  bool storeExists = hooks.profileStoreExists && hooks.profileStoreExists();
  // Offline comes first, so the fixed test key is returned only online, with neither a profile
  // store nor a content id.
  if (*IsOfflineMode) {
    owner = ConfigPlayerPrefs::getString(CONFIGIDX::OFFLINE_PROFILEID);
  } else if (!storeExists && exercise.strContentID.empty() && exercise.contentID == 0) {
    return "EXERCISESCORETESTKEY";
  } else {
    auto profile = hooks.currentProfile ? hooks.currentProfile() : std::nullopt;
    owner = profile ? profile->profile_ID : std::string();
  }
  // The text id wins over the number, and 0 means no number. Owner "p7" with number 120 gives
  // "p7120".
  std::string content = !exercise.strContentID.empty()
                            ? exercise.strContentID
                            : (exercise.contentID != 0 ? std::to_string(exercise.contentID) : std::string());
  if (content.empty()) {
    Debug::LogError("##### No content ID #####");
    return {};
  }
  return Engine::Format("{0}{1}", owner, content);
}
