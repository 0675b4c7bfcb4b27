/*
 * Answers questions about the running app (edition, data folders, options, partner ids) from
 * static values kept per world. The content settings sit behind a lock because any thread may ask
 * for them. CachedSettings reads them once, and the data folder and the partner app id are both
 * built from its result. The dashboard id is in turn cut from the partner app id. Results that
 * could not be formed are not cached, so a later call tries again once the settings or the row
 * source are there.
 */
#include "engine/state/CommonGlobalStateData.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/state/EmbeddedChecker.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::string> CommonGlobalStateData::appIdentificationMid;
Engine::PerWorld<std::string> CommonGlobalStateData::identification;
Engine::PerWorld<std::string> CommonGlobalStateData::loginID;
Engine::PerWorld<std::string> CommonGlobalStateData::BestScoreKey;
Engine::PerWorld<std::string> CommonGlobalStateData::steamIdentification{std::string("com.lumeno.steam")};

bool CommonGlobalStateData::RunsAsSteamEdition() {
  // The empty test comes first so that an unset identifier never matches an application that
  // reports an empty one.
  return !steamIdentification->empty() && Engine::Application::Identifier() == *steamIdentification;
}

bool CommonGlobalStateData::RunsAsLauncher() {
  return !identification->empty() && Engine::Application::Identifier() == *identification;
}

namespace {
// Null `settings` with `refused` false means not read yet; null with `refused` true means the text
// was read and rejected. Once either is set, the resource is not loaded again in this world.
struct ContentSettings {
  // The resource was there but is no settings text: not read again.
  bool refused = false;
  // The `settings` cache of the settings resource.
  std::shared_ptr<AssetBundleManager::AssetbundleSettings> settings;
  std::string rootFolder = "Vesk";
};
// Any thread may ask for the settings and the folder.
Engine::LockedPerWorld<ContentSettings> contentSettings;

// Read and logged outside the lock: a log line may ask for the folder.
std::shared_ptr<AssetBundleManager::AssetbundleSettings> CachedSettings() {
  // Both fields are copied under one lock, so they belong to the same moment.
  auto [settings, refused] =
      contentSettings.With([](ContentSettings& held) { return std::pair(held.settings, held.refused); });
  if (settings || refused) return settings;
  auto asset = Engine::Resources::Load<Engine::TextAsset>("AssetbundleSettings");
  // A missing resource is not recorded as refused, which lets it be registered later and still be
  // found.
  if (!asset) return nullptr;
  auto read = AssetBundleManager::AssetbundleSettings::FromJson(asset->text());
  // Two threads may both have parsed the text by now. The first to arrive stores its result, and
  // the other drops its own and returns the stored one, so callers share one object.
  return contentSettings.With([&](ContentSettings& held) {
    if (!held.settings && !held.refused) {
      held.settings = std::move(read);
      held.refused = !held.settings;
    }
    return held.settings;
  });
}

// The accessors below return references into this struct, so assigning through them changes the
// stored value.
struct ProcessState {
  std::string cdnName;
  bool usingCellular = false;
  std::string version = "v1.0.0";
  AccountType accountType = AccountType::Orvane;
  std::string accessToken;
};
Engine::PerWorld<ProcessState> processState;
}  // namespace

std::string& CommonGlobalStateData::cdnName() { return processState->cdnName; }
bool& CommonGlobalStateData::usingCellular() { return processState->usingCellular; }
std::string& CommonGlobalStateData::version() { return processState->version; }
AccountType& CommonGlobalStateData::accountType() { return processState->accountType; }
std::string& CommonGlobalStateData::accessToken() { return processState->accessToken; }

std::shared_ptr<AssetBundleManager::AssetbundleSettings> CommonGlobalStateData::assetbundleSettings() {
  return CachedSettings();
}

std::string CommonGlobalStateData::AppDataRootFolder() {
  // CachedSettings takes the same lock, so it runs before With and not inside it.
  auto settings = CachedSettings();
  return contentSettings.With([&](ContentSettings& held) {
    if (settings) {
      // Account type 101 gives "Vesk_Plinkbox". Other types leave the stored name as it is, and do
      // not set it back to "Vesk".
      auto type = static_cast<AccountType>(settings->AccountTypeValue());
      if (type == AccountType::KoreaEmbed || type == AccountType::Plinkbox)
        held.rootFolder = "Vesk_" + Engine::EnumName(type);
    }
    return held.rootFolder;
  });
}

std::string CommonGlobalStateData::SharedDataFolder() {
  std::filesystem::path folder(Engine::Application::PersistentDataPath());
  folder /= "../../..";
  folder /= AppDataRootFolder();
  // The ".." steps are resolved on the text alone, without touching the disk: "/a/b/c/d" with root
  // folder "Vesk" becomes "/a/Vesk/".
  return folder.lexically_normal().string() + "/";
}

bool CommonGlobalStateData::IsPopupScene() {
  for (const auto& name : Engine::SceneManager::LoadedSceneNames())
    if (Engine::Strings::ToLower(name).find("popup") != std::string::npos) return true;
  return false;
}

bool CommonGlobalStateData::Option_useWifi() {
  if (!option_useWifi->has_value()) *option_useWifi = false;
  return **option_useWifi;
}

bool CommonGlobalStateData::Option_capacity() {
  return !Common::EmbeddedChecker::IsEmbeded() && *option_capacity;
}
bool CommonGlobalStateData::Option_download() {
  return !Common::EmbeddedChecker::IsEmbeded() && *option_download;
}

bool CommonGlobalStateData::IsTutorial() {
  // The hook runs before the flag is read, so a change it makes to `isTutorial` is already in this
  // answer.
  if (auto& hook = *OnCallTutorialAble) hook();
  return *isTutorial;
}

bool CommonGlobalStateData::IsSDCardPermission() {
  if (Common::EmbeddedChecker::IsEmbeded()) return true;
  const std::string id = Engine::Application::Identifier();
  if (id == *identification) return true;
  const auto& apps = *sdCardPermissionApps;
  return std::find(apps.begin(), apps.end(), id) != apps.end();
}

void CommonGlobalStateData::SetAppIdRowSource(
    std::function<std::optional<std::string>(const std::string&)> appIdRow) {
  *hoplarkAppIdRow = std::move(appIdRow);
}

std::string CommonGlobalStateData::HoplarkAppID() {
  if (!hoplarkAppID->empty()) return *hoplarkAppID;
  auto settings = assetbundleSettings();
  if (!settings) return {};
  auto platform = Engine::Application::Platform();
  // Other platforms leave the middle part empty, as in "Launcher__kr".
  std::string platformName = platform == Engine::RuntimePlatform::IPhonePlayer ? "ios"
                             : platform == Engine::RuntimePlatform::Android    ? "android"
                                                                               : "";
  std::string key =
      Engine::Format("{0}_{1}_{2}", *appIdentificationMid, platformName, settings->MarketRegion());
  // Without an installed source the result is the same as for a missing row: an error is logged at
  // each call and nothing is cached.
  auto appId = *hoplarkAppIdRow ? (*hoplarkAppIdRow)(key) : std::nullopt;
  if (!appId) {
    Debug::LogErrorFormat("not found MasterInfoAppID : {0}", key);
    return {};
  }
  *hoplarkAppID = Engine::Format("{0}.{1}", *appId, settings->ReleaseYear());
  return *hoplarkAppID;
}

std::string CommonGlobalStateData::HoplarkDashboardAppID() {
  if (hoplarkDashboardAppID->empty()) {
    // "com.maker.partner.app.2025" gives "com.maker.partner". An empty id yields too few parts, so
    // the cache stays empty and the next call asks HoplarkAppID again.
    auto parts = Engine::Strings::Split(HoplarkAppID(), '.');
    if (parts.size() >= 3)
      *hoplarkDashboardAppID = Engine::Format("{0}.{1}.{2}", parts[0], parts[1], parts[2]);
  }
  return *hoplarkDashboardAppID;
}
