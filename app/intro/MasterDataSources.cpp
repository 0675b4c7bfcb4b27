/*
 * Builds the set of callbacks through which the master-data loader reaches bundles, settings, URL
 * signing and restart, and hands it over in one move. The callbacks look up their source when they
 * are called, not when they are installed, so a later change of settings or offline mode is seen
 * without installing again.
 */
#include "app/intro/MasterDataSources.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "appbase/navigation/AppNavigator.h"
#include "content/bundles/AssetbundleManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/loader/MasterDataLoader.h"
#include "web/WebServerManager.h"

namespace {

using AssetBundleManager::AssetbundleManager;

// The bundle manager's single finish and failure slots, each cleared once it has been heard.
class ManagerForMasterData : public IMasterDataBundleManager {
 public:
  bool IsReady() const override { return AssetbundleManager::IsReady(); }
  void StartDownloadAssetbundle(std::string_view bundle, std::function<void()> onFinished,
                                std::function<void()> onFailedDownload) override {
    AssetbundleManager::SetOnFinished([onFinished = std::move(onFinished)] {
      AssetbundleManager::SetOnFinished(nullptr);
      AssetbundleManager::SetOnFailedDownload(nullptr);
      if (onFinished) onFinished();
    });
    AssetbundleManager::SetOnFailedDownload([onFailedDownload = std::move(onFailedDownload)] {
      AssetbundleManager::SetOnFinished(nullptr);
      AssetbundleManager::SetOnFailedDownload(nullptr);
      if (onFailedDownload) onFailedDownload();
    });
    // The handlers are set before the start, so an outcome reported during this call still finds
    // them. The manager has one pair of slots, so starting a second download before the first has
    // ended replaces the first caller's handlers.
    AssetbundleManager::StartDownloadAssetbundle(std::string(bundle), false);
  }
  std::string ErrorMessage() const override { return AssetbundleManager::ErrorMessage(); }
};

}  // namespace

void InstallMasterDataSources() {
  MasterDataServices services;
  services.bundleManager = std::make_shared<ManagerForMasterData>();
  services.masterDataDownloadUri = []() -> std::optional<std::string> {
    auto settings = CommonGlobalStateData::assetbundleSettings();
    // Missing settings give no value, which the loader can tell apart from settings that hold an
    // address.
    if (!settings) return std::nullopt;
    return settings->MasterDataDownloadUri();
  };
  services.isOfflineMode = [] { return *CommonGlobalStateData::IsOfflineMode; };
  services.signUrls = [](std::vector<std::string> urls,
                         std::function<void(std::vector<std::string>)> signedUrls) {
    WebServerManager::Instance().BucketAssetSignedURL(urls, std::move(signedUrls));
  };
  services.restartApplication = [] {
    if (auto* app = AppNavigator::Instance()) app->ReStartApplication();
  };
  MasterDataLoader::SetServices(std::move(services));
}
