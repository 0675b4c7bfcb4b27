#include "app/binary/SubsystemWiring.h"

#include <memory>
#include <optional>

#include "accounts/hooks/AppSettingsPage.h"
#include "accounts/sync/ProfileSyncUI.h"
#include "accounts/wiring/AccountsWiring.h"
#include "app/binary/DashboardWiring.h"
#include "app/intro/AppIntroFirstRun.h"
#include "app/intro/MasterDataSources.h"
#include "app/intro/RootStartUp.h"
#include "app/loading/AppLoadingScene.h"
#include "app/offline/OfflineMainScreen.h"
#include "app/scenes/AppScenes.h"
#include "appbase/services/AppServices.h"
#include "content/bundles/AppBundleStore.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentDownloadQueue.h"
#include "content/bundles/ContentSettings.h"
#include "content/offline/DownloadWholeAssetbundles.h"
#include "content/offline/DownloadWholeAssetbundlesLoadingManger.h"
#include "content/offline/OfflineMoreLessonPageManager.h"
#include "content/video/VideoPlayRecords.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskMedia.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/map/SignedUrlRefresher.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"
#include "profiles_ui/settings/Setting_Options.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/database/SeedLoaders.h"
#include "speech/config/SpeechServiceSettings.h"

namespace SubsystemWiring {

namespace {

using AssetBundleManager::AssetbundleManager;

// The map's pictures ask the bundle manager for fresh signed addresses first.
class BundleSignedUrls : public Lessons::ISignedUrlRefresher {
 public:
  void UpdateSignedURL(std::vector<std::string> bundles, std::function<void()> done) override {
    // Built-in content, the offline mode or a manager not ready: no address to refresh, and the
    // manager would not answer.
    if (!AssetbundleManager::UseAssetbundle() || *CommonGlobalStateData::IsOfflineMode ||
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
  // The partner-service app id reads the master data's app-id rows.
  CommonGlobalStateData::SetAppIdRowSource(Orvane::AppIdOfRow);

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
  OfflineMainScreen::Register();
  AssetBundleManager::InstallOfflineLessonPage();
  AssetBundleManager::InstallAppBundleStore();
  Lessons::ISignedUrlRefresher::Install(std::make_shared<BundleSignedUrls>());
}

void WireSpeech(const Options& options) {
  VeskSpeechModule::SpeechServiceSettings::Set(
      {options.reportServiceUri, options.speechSocketUri, options.speechServiceUri});
}

}  // namespace

void WireSubsystems(const Options& options) {
  WireAccounts();
  WireRecords();
  VeskData::ActivityKeywords::RegisterContentTables();
  // Without content settings for this platform the bundle manager could never initialise and the
  // intro would wait for it for ever: the content then comes from the built-in resources.
  auto settings = CommonGlobalStateData::assetbundleSettings();
  bool contentBundles =
      options.contentBundles && settings && AssetBundleManager::ContentSettings::DeviceBundleEntry();
  if (options.contentBundles && !settings)
    Debug::LogError("not found AssetbundleSettings: content bundles are off");
  else if (options.contentBundles && !contentBundles)
    Debug::LogErrorFormat("not found AssetbundleInfo [{0}]: content bundles are off",
                          AssetBundleManager::ContentSettings::PlatformNumber());
  WireContent(contentBundles);
  WireSpeech(options);
  WireDashboard(options.reportServiceUri);
  Common::ProfileSyncUI::Register();
}

}  // namespace SubsystemWiring
