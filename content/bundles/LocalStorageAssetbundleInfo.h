#pragma once
// The back end of bundles that already lie flat in a device folder ("file://" and its path): the
// bundle "<folder>/<name>" and the manifest bundle "<folder>/<manifest name>". Nothing is
// downloaded; every "download" is a load, and a bundle counts as stored when its file is there.
#include <string>

#include "content/bundles/AssetbundleInfoBase.h"

namespace AssetBundleManager {

class LocalStorageAssetbundleInfo : public AssetbundleInfoBase {
 public:
  LocalStorageAssetbundleInfo(AssetbundleManager& manager, const std::string& downloadUri);

  // Always loads: writes are ignored.
  bool IsLoadAssetBundle() const override { return true; }
  void SetIsLoadAssetBundle(bool) override {}
  const std::string& StoragePath() const { return storagePath; }

  void ClearCache() override;
  bool ClearCachedVersion(const std::string& name, const Engine::Hash128& hash) override;
  Engine::Routine DownloadAssetbundleManifest() override;
  Engine::Routine DownloadAssetbundle(std::string name, Engine::Hash128 hash) override;
  Engine::Routine CheckAssetbundleSize(std::string name, Engine::Hash128 hash) override;
  Engine::Routine LoadAssetbundle(std::string name, Engine::Hash128 hash) override;
  bool IsDownloaded(const std::string& name, const Engine::Hash128& hash) override;
  Engine::Routine LoadAsset(std::string name, Engine::Hash128 hash);

 private:
  std::string FileOf(const std::string& name) const { return storagePath + "/" + name; }
  std::string storagePath;
};

}  // namespace AssetBundleManager
