// The embedded start, the hand-over of a signed-in account from another app of the family, the
// partner's launch message, and the links to other apps.
#include <algorithm>

#include "accounts/embed/EmbedWebServer.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "accounts/service/GlobalAccount.h"
#include "accounts/service/LegacyAccount.h"
#include "app/root/AppManager.h"
#include "app/root/CommonAppManager.h"
#include "appbase/services/AppServices.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentSettings.h"
#include "core/json/Json.h"
#include "engine/debug/Debug.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/SessionSet.h"
#include "engine/storage/UtilFileReader.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PercentEncoding.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "web/WebRequestManager.h"
#include "web/messages/GlobalAuthMessages.h"

namespace Common {

namespace {

// The embedded server's update, then the completion.
Engine::Routine RunEmbeddedServerUpdate(IEmbedWebServer* server, bool showLoadingPopup, bool isAccountChanged,
                                        std::function<void()> onComplete) {
  auto update = server->Update(showLoadingPopup, isAccountChanged);
  co_await update;
  if (onComplete) onComplete();
}

std::string SharedFolder(const char* below) { return CommonGlobalStateData::SharedDataFolder() + below; }

// The JSON of a hand-over, unwrapped from the iPhone's "launch...message=<escaped Base64>" form.
std::optional<std::string> HandOverJson(const std::string& text) {
  if (Engine::Application::Platform() != Engine::RuntimePlatform::IPhonePlayer) return text;
  if (text.find("launch") == std::string::npos) return std::nullopt;
  auto at = text.find("message=");
  if (at == std::string::npos) return std::nullopt;
  auto bytes = Engine::Base64::Decode(Engine::UnescapeDataString(text.substr(at + 8)));
  return std::string(bytes.begin(), bytes.end());
}

// Adopts the handed-over account only once the account service has confirmed its tokens: a
// refresh for the same account id must succeed; the refreshed token replaces the handed-over one.
void ConfirmAndAdopt(SessionInfoData info) {
  GlobalAuthRefreshTokenReq request;
  request.sessionId = info.Account.sessionId;
  request.accountId = info.Account.accountId;
  request.deviceId = info.Account.deviceId;
  request.refreshToken = info.Account.refreshToken;
  request.appId = info.Account.appId;
  request.accountType = info.Account.accountType;
  WebRequestManager::Send<GlobalAuthRefreshTokenAck>(
      request,
      [info](bool success, std::shared_ptr<GlobalAuthRefreshTokenAck> answer, const std::string&) mutable {
        if (!success || !answer || answer->errCode != ErrCode::NONE || answer->accessToken.empty()) {
          Debug::LogWarningFormat(Common::DLogType::Warning, true,
                                  "Handed-over account not confirmed by the account service; ignored");
          return;
        }
        info.Account.accessToken = answer->accessToken;
        if (auto* store = ProfileManager::Instance()) store->KidsProfileID(info.ProfileID);
        info.SaveGlobalAccount();
      });
}

}  // namespace

std::string CommonAppManager::HandOverMessage() const {
  auto account = AccountManager::SignedInGlobal();
  if (!account) return {};
  SessionInfoData handOver;
  handOver.Account = *account;
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->CurrentProfile() : nullptr;
  handOver.ProfileID = profile ? profile->profile_ID() : std::string();
  return handOver.ToJson();
}

void CommonAppManager::UpdateEmbeddedServer(bool showLoadingPopup, bool isAccountChanged,
                                            std::function<void()> onComplete) {
  // Only the Korean embedded edition has the server.
  auto* server = useProfileStore && CommonGlobalStateData::accountType() == AccountType::KoreaEmbed
                     ? EmbedWebServer::Instance()
                     : nullptr;
  if (!server) {
    if (onComplete) onComplete();
    return;
  }
  StartRoutine(RunEmbeddedServerUpdate(server, showLoadingPopup, isAccountChanged, std::move(onComplete)));
}

void CommonAppManager::CheckKidsAppLogin() {
  // The text carries account tokens: neither it nor its decoded form is logged.
  std::string text = HeldLaunchMessage();
  if (text.empty()) return;
  try {
    auto json = HandOverJson(text);
    SessionInfoData info;
    if (!json || !SessionInfoData::FromJson(*json, info)) {
      // Kept: the partner's own check reads it next.
      Debug::LogError("Hand-over not read: the launch message is no account hand-over");
      return;
    }
    // Only a complete account is taken, once the account service has confirmed it.
    if (info.HasAccessToken()) ConfirmAndAdopt(std::move(info));
    HeldLaunchMessage().clear();
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Hand-over not read: {0}", e.what());
  }
}

bool CommonAppManager::HasHoplarkMessage(bool setData) {
  std::string text = HeldLaunchMessage();
  if (text.empty()) return false;
  HeldLaunchMessage().clear();
  KidsAppsMessage message;
  if (!Utils::Json::TryDeserialize(text, message)) {
    Debug::LogError("Partner message not read");
    return false;
  }
  if (setData) *CommonGlobalStateData::kidsAppMessage = message;
  return true;
}

void CommonAppManager::InitHoplarkProfileData() {
  const auto& message = *CommonGlobalStateData::kidsAppMessage;
  if (!message.HasAnyMessage()) return;
  auto* store = ProfileManager::Instance();
  if (!store) return;
  if (auto profile = store->GetProfileUUID(message.profile.profileId))
    store->SetCurrentProfile(profile, nullptr, nullptr);
}

void CommonAppManager::EmbeddedLogin() {
  if (!AssetBundleManager::AssetbundleManager::IsReady()) {
    if (AssetBundleManager::AssetbundleManager::UseAssetbundle() && assetbundleFolder.empty())
      return;  // no content folder on any volume
    AssetBundleManager::AssetbundleManager::Initialize(AssetBundleManager::ContentSettings::InUse());
  }
  if (auto* loader = Engine::FindObjectOfType<MasterDataLoader>(true)) {
    auto* client = WebRequestManager::instance();
    loader->Initialize(client ? client->phase : std::string("prod"));
  } else {
    Debug::LogError("Not found MasterDataLoader.");
  }
  CreateAccountAndProfile();
  EmbeddedLoadInitSDCardData();
  CheckKidsAppLogin();
  Common::LegacyAccount::InitializeForEmbedded();
  if (auto* store = ProfileManager::Instance()) store->EmbeddedProfileInit();
  // No region to choose here: the intro's wait for the region ends with the login.
  *CommonGlobalStateData::block_IntroBeforeRegionSelection = true;
  LoginFinish();
}

void CommonAppManager::EmbeddedLoadInitSDCardData() {
  std::string account = SharedFolder("Profile/Account/");
  // The shared files come from other apps: read through the fixed-schema codec, whose length
  // checks refuse a damaged or foreign file (then the values stay empty). The account file holds
  // the legacy account information a save of the session writes.
  auto session = SessionSet::ReadSharedSession().value_or(Session_Serializable{});
  auto info = LegacyAccount::ReadSharedAccountInfo().value_or(AccountInfoRecord{});
  if (info.account.email.empty()) info = AccountInfoRecord{};
  *CommonGlobalStateData::sessionSet = {session.session_data, session.accId_data};
  ConfigPlayerPrefs::setString(CONFIGIDX::SESSION, session.session_data);
  ConfigPlayerPrefs::setString(CONFIGIDX::LOGIN_ACCID, session.accId_data);
  ConfigPlayerPrefs::Save(CONFIGIDX::ACCOUNT_INFO, info);
  if (session.session_data.empty())
    ConfigPlayerPrefs::setString(CONFIGIDX::CURRENT_PROFILE_ID_EMBEDDED,
                                 UtilFileReader::SDCardLoadTextLineFile("CurrentProfileLogOut.data",
                                                                        SharedFolder("Profile/NotAccount/")));
  else
    ConfigPlayerPrefs::setString(CONFIGIDX::CURRENT_PROFILE_ID_EMBEDDED_EMAIL,
                                 UtilFileReader::SDCardLoadTextLineFile("CurrentProfileLogin.data", account));
}

std::string CommonAppManager::StorageRootOf(const std::string& externalPath) {
  auto at = externalPath.find("Android");
  if (at == std::string::npos || at == 0) return externalPath;
  return externalPath.substr(0, at - 1);
}

std::vector<std::string> CommonAppManager::GetSDCardPath() {
  std::vector<std::string> roots;
  for (const auto& dir : Engine::Application::ExternalFilesDirs()) {
    if (!dir.removable && !dir.emulated) continue;
    auto root = StorageRootOf(dir.path);
    if (!root.empty()) roots.push_back(root);
  }
  std::reverse(roots.begin(), roots.end());
  return roots;
}

void CommonAppManager::InitAssetbundleSetting() {
  if (!AssetBundleManager::AssetbundleManager::UseAssetbundle()) return;
  if (!CommonGlobalStateData::assetbundleSettings()) {
    Debug::LogError("not found AssetbundleSettings!!");
    return;
  }
  auto entry = AssetBundleManager::ContentSettings::DeviceBundleEntry();
  if (!entry) {
    Debug::LogErrorFormat("not found SettingsInfo : {0}",
                          AssetBundleManager::ContentSettings::PlatformNumber());
    return;
  }
  for (const auto& root : GetSDCardPath()) {
    std::string candidate = Engine::Format("{0}/{1}", root, entry->downloadPath);
    if (!Engine::Files::DirectoryExists(candidate)) {
      Debug::LogFormat("not found Directory : {0}", candidate);
      continue;
    }
    assetbundleFolder = Engine::Format("file://{0}", candidate);
    AssetBundleManager::ContentSettings::UseDeviceBundleFolder(assetbundleFolder, entry->manifestName);
    return;
  }
}

}  // namespace Common

void AppManager::GoToOpenUrl(IdentificationType appType) {
  std::string message = HandOverMessage();
  if (message.empty()) Debug::LogError("not found GlobalAccountInfo");
  if (!message.empty() && Engine::Application::Platform() == Engine::RuntimePlatform::IPhonePlayer)
    message = Engine::Format("launch?message={0}",
                             Engine::EscapeDataString(Engine::Base64::Encode(std::string_view(message))));
  // Only the launch-link manager sees the message; then this app restarts.
  if (schemeManager) schemeManager->OpenApplication(appType, message);
  ReStartApplication();
}

void AppManager::OpenLauncher() {
  if (auto launcher =
          Engine::EnumParse<IdentificationType>(*CommonGlobalStateData::launcher_appIdentificationMid))
    GoToOpenUrl(*launcher);
}
