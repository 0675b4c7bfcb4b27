#pragma once
// The back end that leaves storage to a versioned bundle cache: a bundle is kept under its name
// and manifest hash ("<temporary cache>/BundleCache/<name>/<hash>") and a cached version is loaded
// without a transfer. No retries, no hash files; the manifest is fetched once per start.
#include <string>

#include "content/bundles/AssetbundleInfoBase.h"

namespace AssetBundleManager {

class CacheAssetbundleInfo : public AssetbundleInfoBase {
 public:
  explicit CacheAssetbundleInfo(AssetbundleManager& manager);

  bool IsLoadAssetBundle() const override { return isLoadAssetBundle; }
  void SetIsLoadAssetBundle(bool load) override { isLoadAssetBundle = load; }

  void ClearCache() override;
  bool ClearCachedVersion(const std::string& name, const Engine::Hash128& hash) override;
  Engine::Routine DownloadAssetbundleManifest() override;
  Engine::Routine DownloadAssetbundle(std::string name, Engine::Hash128 hash) override;
  Engine::Routine CheckAssetbundleSize(std::string name, Engine::Hash128 hash) override;
  Engine::Routine LoadAssetbundle(std::string name, Engine::Hash128 hash) override;
  bool IsDownloaded(const std::string& name, const Engine::Hash128& hash) override;

 private:
  std::string VersionFile(const std::string& name, const Engine::Hash128& hash) const;
  std::string cachePath;
  bool isLoadAssetBundle = true;
};

}  // namespace AssetBundleManager
