#pragma once
// A storage back end of the content-bundle manager. Its routines report only through the result
// properties, which the manager reads after the routine has ended; one operation at a time.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/AssetBundle.h"
#include "platform/scene/Routine.h"

namespace AssetBundleManager {

class IAssetbundleInfo {
 public:
  virtual ~IAssetbundleInfo() = default;

  virtual float Progress() const = 0;
  virtual int Speed() const = 0;
  virtual bool IsDone() const = 0;
  virtual const std::string& Error() const = 0;
  virtual int64_t AssetbundleSize() const = 0;
  virtual bool IsLoadAssetBundle() const = 0;
  virtual void SetIsLoadAssetBundle(bool load) = 0;
  virtual std::shared_ptr<Engine::AssetBundle> Assetbundle() const = 0;
  virtual std::shared_ptr<Engine::AssetBundleManifest> Manifest() const = 0;

  virtual void ClearCache() = 0;
  virtual bool ClearCachedVersion(const std::string& name, const Engine::Hash128& hash) = 0;
  virtual Engine::Routine DownloadAssetbundleManifest() = 0;
  virtual Engine::Routine DownloadAssetbundle(std::string name, Engine::Hash128 hash) = 0;
  virtual Engine::Routine CheckAssetbundleSize(std::string name, Engine::Hash128 hash) = 0;
  virtual Engine::Routine LoadAssetbundle(std::string name, Engine::Hash128 hash) = 0;
  virtual bool IsDownloaded(const std::string& name, const Engine::Hash128& hash) = 0;
};

}  // namespace AssetBundleManager
