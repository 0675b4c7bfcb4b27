#include "engine/state/CommonGlobalStateData.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/state/EmbeddedChecker.h"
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
  return !steamIdentification->empty() && Engine::Application::Identifier() == *steamIdentification;
}

bool CommonGlobalStateData::RunsAsLauncher() {
  return !identification->empty() && Engine::Application::Identifier() == *identification;
}

namespace {
struct RootFolder {
  std::function<std::optional<EditionAccountType>()> accountTypeSource;
  std::string remembered = "Vesk";
};
// Any thread may ask for the folder.
Engine::LockedPerWorld<RootFolder> rootFolder;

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

void CommonGlobalStateData::SetAccountTypeSource(std::function<std::optional<EditionAccountType>()> source) {
  rootFolder.With([&](RootFolder& r) { r.accountTypeSource = std::move(source); });
}

std::string CommonGlobalStateData::AppDataRootFolder() {
  return rootFolder.With([](RootFolder& r) {
    if (r.accountTypeSource) {
      if (auto type = r.accountTypeSource(); type && (type->value == 3 || type->value == 101))
        r.remembered = "Vesk_" + type->name;
    }
    return r.remembered;
  });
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

void CommonGlobalStateData::SetHoplarkSources(
    std::function<std::optional<HoplarkSettings>()> settings,
    std::function<std::optional<std::string>(const std::string&)> appIdRow) {
  *hoplarkSettings = std::move(settings);
  *hoplarkAppIdRow = std::move(appIdRow);
}

std::string CommonGlobalStateData::HoplarkAppID() {
  if (!hoplarkAppID->empty()) return *hoplarkAppID;
  auto settings = *hoplarkSettings ? (*hoplarkSettings)() : std::nullopt;
  if (!settings) return {};
  auto platform = Engine::Application::Platform();
  std::string platformName = platform == Engine::RuntimePlatform::IPhonePlayer ? "ios"
                             : platform == Engine::RuntimePlatform::Android    ? "android"
                                                                               : "";
  std::string key =
      Engine::Format("{0}_{1}_{2}", *appIdentificationMid, platformName, settings->marketRegion);
  auto appId = *hoplarkAppIdRow ? (*hoplarkAppIdRow)(key) : std::nullopt;
  if (!appId) {
    Debug::LogErrorFormat("not found MasterInfoAppID : {0}", key);
    return {};
  }
  *hoplarkAppID = Engine::Format("{0}.{1}", *appId, settings->releaseYear);
  return *hoplarkAppID;
}

std::string CommonGlobalStateData::HoplarkDashboardAppID() {
  if (hoplarkDashboardAppID->empty()) {
    auto parts = Engine::Strings::Split(HoplarkAppID(), '.');
    if (parts.size() >= 3)
      *hoplarkDashboardAppID = Engine::Format("{0}.{1}.{2}", parts[0], parts[1], parts[2]);
  }
  return *hoplarkDashboardAppID;
}
