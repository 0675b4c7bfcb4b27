#pragma once
// The result properties that every storage back end keeps, and the requests they share.
#include <cstdint>
#include <memory>
#include <string>

#include "content/bundles/IAssetbundleInfo.h"
#include "content/bundles/SpeedSamples.h"
#include "platform/net/WebRequest.h"

namespace AssetBundleManager {

class AssetbundleManager;

class AssetbundleInfoBase : public IAssetbundleInfo {
 public:
  explicit AssetbundleInfoBase(AssetbundleManager& manager) : assetbundleManager(manager) {}

  float Progress() const override { return progressValue; }
  int Speed() const override { return speedValue; }
  bool IsDone() const override { return isDone; }
  const std::string& Error() const override { return errorMessage; }
  int64_t AssetbundleSize() const override { return assetbundleSize; }
  std::shared_ptr<Engine::AssetBundle> Assetbundle() const override { return assetBundle; }
  std::shared_ptr<Engine::AssetBundleManifest> Manifest() const override { return assetBundleManifest; }

 protected:
  // Resets what a download or size check reports.
  void ResetResults();
  // The manifest stored under "AssetBundleManifest" in a bundle, or none with `errorMessage` set.
  void TakeManifest(const std::shared_ptr<Engine::AssetBundle>& bundle);
  // A GET that keeps only the response head: the body stops at its first block.
  static Engine::WebRequest HeadOnlyGet(const std::string& url);
  // The outcome of such a request: empty on success, else its error text.
  static std::string HeadOnlyError(const Engine::WebRequest& request);
  static int64_t ContentLength(const Engine::WebRequest& request);

  AssetbundleManager& assetbundleManager;
  std::shared_ptr<Engine::AssetBundle> assetBundle;
  std::shared_ptr<Engine::AssetBundleManifest> assetBundleManifest;
  float progressValue = 0;
  int speedValue = 0;
  bool isDone = true;
  std::string errorMessage;
  int64_t assetbundleSize = 0;
  SpeedSamples samples;
};

}  // namespace AssetBundleManager
