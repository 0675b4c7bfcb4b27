#include "app/binary/SubsystemWiring.h"

#include <memory>
#include <optional>

#include "accounts/hooks/AppSettingsPage.h"
#include "accounts/profiles/ProfileManager.h"
#include "accounts/sync/ProfileSyncUI.h"
#include "accounts/wiring/AccountsWiring.h"
#include "app/dashboard/HoplarkDashboard.h"
#include "app/intro/AppIntroFirstRun.h"
#include "app/intro/MasterDataSources.h"
#include "app/intro/RootStartUp.h"
#include "app/loading/AppLoadingScene.h"
#include "app/root/AppManager.h"
#include "app/scenes/AppScenes.h"
#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "appbase/state/AppEdition.h"
#include "appbase/state/AppSettings.h"
#include "appbase/state/SessionState.h"
#include "content/bundles/AppBundleStore.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentDownloadQueue.h"
#include "content/bundles/ContentSettings.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"
#include "content/offline/OfflineMainScene.h"
#include "content/offline/OfflineMoreLessonPageManager.h"
#include "content/video/VideoPlayRecords.h"
#include "dashboard/data/profile/IProfileDataProvider.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "dashboard/root/Dashboard.h"
#include "dashboard/root/VazDashboardInstance.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskMedia.h"
#include "engine/devtools/StopwatchManager.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedTextManager.h"
#include "lessons/map/ParentsDashboard.h"
#include "lessons/map/QSKNavi.h"
#include "lessons/map/SignedUrlRefresher.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"
#include "profiles_ui/profiles/ProfileBarHost.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SeedLoaders.h"
#include "speech/config/SpeechServiceSettings.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "speech/score/VeskSpeech.h"
#include "web/SignedInSession.h"

namespace SubsystemWiring {

namespace {

using AssetBundleManager::AssetbundleManager;

// The map's pictures ask the bundle manager for fresh signed addresses first.
class BundleSignedUrls : public Lessons::ISignedUrlRefresher {
 public:
  void UpdateSignedURL(std::vector<std::string> bundles, std::function<void()> done) override {
    // Built-in content, the offline mode or a manager not ready: no address to refresh, and the
    // manager would not answer.
    if (!AssetbundleManager::UseAssetbundle() || *AppSettings::IsOfflineMode ||
        !AssetbundleManager::IsReady()) {
      if (done) done();
      return;
    }
    AssetbundleManager::UpdateSignedURL(bundles, std::move(done));
  }
};

// The terms screen's way to the app's page of the platform settings: the media plug-in's.
class MediaPluginSettingsPage : public IAppSettingsPage {
 public:
  void OpenAppSettings() override {
    if (auto& plugin = *VeskMedia::CrossMedia::Implementation) plugin->OpenAppSettings();
  }
};

void WireAccounts() {
  // The root object starts the accounts' profile store.
  AppScenes::Root().useProfileStore = true;
  IAppSettingsPage::Install(std::make_shared<MediaPluginSettingsPage>());
  AccountsWiring::InstallWebServices();
  AccountsWiring::InstallChildProfile();
  InstallRootStartUp();
  AssetBundleManager::ContentSettings::InstallEdition();
}

void WireRecords() {
  // The song player's ids as the launch buttons set them.
  VeskMedia::InstallSongPlayRecord();
  AccountsWiring::InstallRecordStamps();
}

void WireContent(bool contentBundles) {
  AssetbundleManager::SetUseAssetbundle(contentBundles);
  // The partner-service app id reads the settings' region and release year.
  AppEdition::SetHoplarkSettingsSource([]() -> std::optional<AppEdition::HoplarkSettings> {
    const auto& settings = AssetBundleManager::ContentSettings::BuiltIn();
    if (!settings) return std::nullopt;
    AppEdition::HoplarkSettings parts;
    parts.marketRegion = settings->MarketRegion();
    try {
      parts.releaseYear = std::stoi(settings->ReleaseYear());
    } catch (const std::exception&) {
      return std::nullopt;
    }
    return parts;
  });

  // The launcher's download queue and the loading scene in front of every activity.
  AssetBundleManager::InstallContentDownloadQueue();
  InstallAppLoadingScene();

  InstallAppIntroFirstRun();
  InstallMasterDataSources();
  AssetBundleManager::DownloadWholeAssetbundlesLoadingManger::RegisterScene();
  // The settings' download-everything and offline-mode requests go to the root object's
  // whole-content downloader; the offline home replaces its stand-in.
  *ProfilesUi::Setting_Options::DownloadAllAssets = [](AssetBundleManager::DownloadType type,
                                                       std::function<void(int)> sizeCallback) {
    if (auto* whole = AssetBundleManager::DownloadWholeAssetbundles::Instance())
      whole->StartCheckForDownload(type, std::move(sizeCallback));
  };
  AssetBundleManager::OfflineMainScene::Register();
  AssetBundleManager::InstallOfflineLessonPage();
  AssetBundleManager::InstallAppBundleStore();
  Lessons::ISignedUrlRefresher::Install(std::make_shared<BundleSignedUrls>());
}

void WireSpeech(const Options& options) {
  VeskSpeechModule::SpeechServiceSettings::Set(
      {options.reportServiceUri, options.speechSocketUri, options.speechServiceUri});
}

// The child's name and picture as the lesson map's bar shows them.
class NaviProfiles : public VazDashboard::Repository::Profile::IProfileDataProvider {
 public:
  std::string GetProfileName(const std::string& id) override {
    auto* bar = Lessons::QSKNaviManager::Instance();
    return bar ? bar->GetProfileName(id) : std::string();
  }
  std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string& id) override {
    auto* bar = Lessons::QSKNaviManager::Instance();
    return bar ? bar->GetProfilePicture(id) : nullptr;
  }
};

// The dashboard reads its texts in the app's language where it has a table for it; for any other
// app language its table stays as it is.
void SetDashboardLanguage() {
  const char* code = nullptr;
  switch (LocalizedTextManager::Language()) {
    case Engine::SystemLanguage::English:
      code = "en";
      break;
    case Engine::SystemLanguage::Indonesian:
      code = "id";
      break;
    case Engine::SystemLanguage::Korean:
      code = "ko";
      break;
    case Engine::SystemLanguage::Vietnamese:
      code = "vi";
      break;
    default:
      return;
  }
  const std::string* loaded = Localization::Localization::CurrentLanguageCode();
  if (!loaded || *loaded != code) Localization::LanguageLoader::SetLanguage(code);
}

// The map's dashboard button (already guarded for network and sign-in): fresh services at the
// report service, then the dashboard with the child's profile, the account and the level.
class HostDashboard : public Lessons::IParentsDashboard {
 public:
  explicit HostDashboard(std::string serviceUri) : serviceUri(std::move(serviceUri)) {}

  void ShowDashboard(int level) override {
    using VazDashboard::VazDashboardInstance;
    try {
      auto data = std::make_shared<VeskData::OfflineDataCollection>();
      std::shared_ptr<VeskSpeechModule::IVeskSpeech> speech;
      std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> handwriting;
      if (!serviceUri.empty()) {
        // Both clients take the token and its refresh from the accounts' signed-in session.
        auto token = [] { return SignedInSession::Current().AccessToken(); };
        auto refresh = [] { return SignedInSession::Current().Refresh(); };
        speech = VeskSpeechModule::VeskSpeech::Create(serviceUri, token, refresh);
        handwriting = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
            serviceUri,
            [token]() -> std::optional<std::string> {
              auto current = token();
              if (current.empty()) return std::nullopt;
              return current;
            },
            refresh);
      }
      SetDashboardLanguage();
      VazDashboardInstance::Show(std::make_shared<NaviProfiles>(), data, speech, handwriting,
                                 *TestMockDataUI::useMockData);
    } catch (const std::exception& e) {
      Debug::LogException(e);
      return;
    }
    // The level first: the reports the profile id starts fall back on it while the records name
    // none.
    VazDashboardInstance::SetCurrentLevel(level);
    // The child now learning, whose id the learning records carry.
    auto* profiles = ProfileManager::Instance();
    auto current = profiles ? profiles->CurrentProfile() : nullptr;
    VazDashboardInstance::SetProfileID(current ? current->profile_ID()
                                               : (profiles ? profiles->KidsProfileID() : std::string()));
    VazDashboardInstance::SetAccountID(SignedInSession::Current().AccountId());
    VazDashboardInstance::SetProfileNameClickedAction([](const std::string& message) {
      if (message.empty()) {
        Debug::LogError("### MessageFromDashboards strMsg is null");
        return;
      }
      if (message != "profile") return;
      if (auto* app = AppNavigator::Instance())
        app->NextSceneChange(SceneLevel::Settings_VAZKidsInformation_renewal);
    });
    VazDashboardInstance::GetNativeAudioClipFromLauncherAction(
        [](const std::string& path, std::function<void(Engine::AudioClip*, bool)> done) {
          auto* bar = Lessons::QSKNaviManager::Instance();
          if (!bar) return;
          bar->StartRoutine(bar->GetNativeAudioWithSignedURL(
              path, [done](std::shared_ptr<Engine::AudioClip> clip, bool ok) {
                if (done) done(clip.get(), ok);
              }));
        });
  }

 private:
  std::string serviceUri;
};

// The profile bar's partner dashboard and launcher, through the dashboard and the root object.
class ProfileBarHost : public ProfilesUi::IProfileBarHost {
 public:
  void OpenPartnerDashboard(bool details) override {
    if (details) return HoplarkDashboard::OpenDetails();
    HoplarkDashboard::Show();
  }
  void ShowMessageToOpenUrl(const std::string& message) override {
    if (auto* root = dynamic_cast<Common::CommonAppManager*>(AppNavigator::Instance()))
      root->ShowMessageToOpenUrl(message, IdentificationType::Launcher);
  }
  void OpenLauncher() override {
    if (auto* root = dynamic_cast<Common::CommonAppManager*>(AppNavigator::Instance()))
      root->GoToOpenUrl(IdentificationType::Launcher, "");
  }
};

void WireDashboard(const Options& options) {
  VazDashboard::VazDashboardInstance::RegisterTemplate();
  Lessons::IParentsDashboard::Install(std::make_shared<HostDashboard>(options.reportServiceUri));
  ProfilesUi::IProfileBarHost::Install(std::make_shared<ProfileBarHost>());
}

}  // namespace

void WireSubsystems(const Options& options) {
  WireAccounts();
  WireRecords();
  VeskData::ActivityKeywords::RegisterContentTables();
  // Without content settings for this platform the bundle manager could never initialise and the
  // intro would wait for it for ever: the content then comes from the built-in resources.
  const auto& settings = AssetBundleManager::ContentSettings::BuiltIn();
  bool contentBundles =
      options.contentBundles && settings && AssetBundleManager::ContentSettings::DeviceBundleEntry();
  if (options.contentBundles && !settings)
    Debug::LogError("not found AssetbundleSettings: content bundles are off");
  else if (options.contentBundles && !contentBundles)
    Debug::LogErrorFormat("not found AssetbundleInfo [{0}]: content bundles are off",
                          AssetBundleManager::ContentSettings::PlatformNumber());
  WireContent(contentBundles);
  WireSpeech(options);
  WireDashboard(options);
  Common::ProfileSyncUI::Register();
}

}  // namespace SubsystemWiring
