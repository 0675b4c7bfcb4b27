/*
 * Keeps the launch message and the list of related apps, and opens those apps or their store
 * pages. The message lives outside the component, in per-world storage, and is refreshed from the
 * plug-in on Awake and on resume. The app functions all go through identificationInfos, so they
 * find nothing until SetIdentificationInfos has run with its table loaded.
 */
#include "app/links/UrlSchemeManager.h"

#include "engine/debug/Debug.h"
#include "engine/device/UrlScheme.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Application.h"
#include "platform/device/JavaBridge.h"

namespace {
Engine::PerWorld<Engine::Ref<UrlSchemeManager>> instance;
Engine::PerWorld<std::string> appMessage;
}  // namespace

UrlSchemeManager* UrlSchemeManager::Instance() { return instance->Get(); }
std::string UrlSchemeManager::GetLauncherMessage() {
  // Without the platform's plug-in (a desktop run) the app was launched with no message.
  if (!Engine::JavaBridge::HasClass(UrlScheme::JavaClass)) return {};
  return UrlScheme::GetLauncherMessage();
}
std::string& UrlSchemeManager::Message() { return *appMessage; }

void UrlSchemeManager::Awake() {
  *instance = this;
  *appMessage = GetLauncherMessage();
}

void UrlSchemeManager::OnApplicationPause(bool paused) {
  // A resume before Start is ignored, because Awake has just taken the message.
  if (paused || !started) return;
  *appMessage = GetLauncherMessage();
  // Raised on each such resume, even when the text is empty or the same as before, so listeners
  // must do their own comparing.
  sendMassage.Invoke(*appMessage);
}

void UrlSchemeManager::SetIdentificationInfos() {
  // Cleared first so that a second call does not double the records; if the table is missing, the
  // list stays empty.
  identificationInfos.clear();
  auto rows = Orvane::MasterTableAppIdentification::GetDic();
  if (!rows) return;
  bool apple = Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer;
  for (const auto& [key, row] : *rows) {
    auto type = Engine::EnumParse<IdentificationType>(row.AppIdentificationMid);
    if (!type) continue;  // a row naming no app of the family gets no record
    // Platforms other than the iPhone, a desktop run included, take the Google identification.
    identificationInfos.push_back(
        {*type, apple ? row.IdentificationApple.value_or("") : row.IdentificationGoogle.value_or(""),
         row.GooglePlayURI.value_or(""), row.AppStoreURI.value_or(""), row.UseApp});
  }
}

// Returns a copy, so the result stays usable after the list is filled again.
std::optional<IdentificationInfo> UrlSchemeManager::GetIdentificationInfo(IdentificationType type) const {
  for (const auto& info : identificationInfos)
    if (info.identificationType == type) return info;
  return std::nullopt;
}

bool UrlSchemeManager::HasInstalled(const std::optional<IdentificationInfo>& info) {
  return info && UrlScheme::HasInstalled(info->identification);
}

bool UrlSchemeManager::HasInstalled(IdentificationType type) const {
  return HasInstalled(GetIdentificationInfo(type));
}

bool UrlSchemeManager::UseApplication(IdentificationType type) const {
  auto info = GetIdentificationInfo(type);
  return info && info->useApp != 0;
}

bool UrlSchemeManager::OpenApplication(IdentificationType type, const std::string& message) const {
  return OpenLauncher(GetIdentificationInfo(type), message);
}

bool UrlSchemeManager::OpenLauncher(const std::optional<IdentificationInfo>& info,
                                    const std::string& message) {
  if (!info) return false;
  if (HasInstalled(info)) {
    Debug::LogFormat("{0} is installed. Open it!", info->identification);
    return UrlScheme::OpenLauncher(info->identification, message);
  }
  Debug::LogFormat("{0} is NOT installed.", info->identification);
  auto platform = Engine::Application::Platform();
  Engine::Application::OpenURL(platform == Engine::RuntimePlatform::Android        ? info->googlePlayUri
                               : platform == Engine::RuntimePlatform::IPhonePlayer ? info->appStoreUri
                                                                                   : std::string());
  // The result tells whether the app itself was opened; sending the user to a store page counts as
  // false.
  return false;
}
