#pragma once
// The one owner of downloadable content: it reads the content settings, picks a storage back end,
// fetches the manifest and the file list through signed URLs, runs download runs over its
// download list (one bundle after another, each checked against the free space), keeps the table
// of bundles loaded in memory and answers the app's queries. Every operation is static, lower-cases
// the bundle names it is given and, unless said otherwise, does nothing (false, none, no callback)
// while the manager is not ready. With content bundles off it is a pass-through: loads and
// downloads succeed at once and content comes from the built-in resources.
//
// The finished, failed and cancelled events are single slots that whoever starts a run assigns;
// OnInitialize keeps a list. Everything runs on the main thread as routines on the manager.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/bundles/AssetbundleFileInfo.h"
#include "content/bundles/IAssetbundleInfo.h"
#include "engine/state/AssetbundleSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace AssetBundleManager {

struct SignedURLInfo {
  std::string url;
  float time = 0;  // unscaled running time when received
};

class AssetbundleManager : public Engine::MonoBehaviour {
 public:
  using OnInitializeDelegate = std::function<void(bool)>;
  using OnFinishedDelegate = std::function<void()>;
  using OnFailedDownloadDelegate = std::function<void()>;
  using OnCancelDownloadDelegate = std::function<void()>;

  static AssetbundleManager* instance();

  // ---- process-wide switches ----
  static bool UseAssetbundle();
  static void SetUseAssetbundle(bool use);
  static bool UseCacheStorage();
  static void SetUseCacheStorage(bool use);
  static bool IsDownloadHandlerFile();
  static void SetIsDownloadHandlerFile(bool stream);

  // ---- events ----
  static int AddOnInitialize(OnInitializeDelegate handler);
  static void RemoveOnInitialize(int id);
  static void SetOnFinished(OnFinishedDelegate handler);
  static void SetOnFailedDownload(OnFailedDownloadDelegate handler);
  static void SetOnCancelDownload(OnCancelDownloadDelegate handler);

  // ---- start-up and state ----
  // Not guarded; `settings` none: the built-in settings.
  static void Initialize(std::shared_ptr<AssetbundleSettings> settings = nullptr);
  static bool IsReady();
  // Stops every routine of the manager, without events.
  static void InitDownload();

  static std::string AssetBundleUri();
  static std::string ManifestName();
  static std::string ErrorMessage();
  static float Progress();
  static int Speed();
  static int64_t AssetbundleSize();
  static int AverageDownloadSpeed();
  static int DownloadIndex();
  static int DownloadMaxCount();
  static std::optional<std::vector<std::string>> DownloadBundleList();
  static std::string DownloadBundleName();
  static bool IsDone();
  static bool IsCancel();
  static bool IsDownloading();
  static int SignedURLUpdateTime();
  static void SetSignedURLUpdateTime(int seconds);
  static bool IsLoadAssetBundle();
  static void SetIsLoadAssetBundle(bool load);
  // The file list, or none.
  static const AssetbundleFileInfoManager* FileInfo();
  // The manifest, or none.
  static std::shared_ptr<Engine::AssetBundleManifest> Manifest();

  // ---- loading and queries ----
  static void StartLoadAssetbundle(const std::string& name, std::function<void(bool)> onComplete);
  static void StartLoadAllAssetbundle(const std::vector<std::string>& names,
                                      std::function<void(bool)> onComplete);
  static std::shared_ptr<Engine::AssetBundle> GetAssetBundle(const std::string& name);
  static void UnloadAsset(const std::string& name, bool unloadAllLoadedObjects);
  static void UnloadAssetbundle(const std::string& name);
  static void ClearCache();
  static bool ClearCachedVersion(const std::string& name);
  static bool IsCached(const std::string& name);
  // Not guarded; false without an instance.
  static bool IsLoadedBundle(const std::string& name);
  static bool HasBundleNameInManifest(const std::string& name);

  // ---- downloads ----
  static void ClearDownloadList();
  static void AddDownloadList(const std::string& name, bool addDependencies);
  static bool hasDownloadList(const std::string& name);
  static void StartDownloadAssetbundle();
  static void StartDownloadAssetbundle(const std::string& name, bool addDependencies);
  // A run over these bundles and their dependencies, with its finished and failed events.
  static void StartDownloadAssetbundle(const std::vector<std::string>& names, OnFinishedDelegate onFinished,
                                       OnFailedDownloadDelegate onFailed);
  static void StartDownloadAllAssetbundle();
  static void CancelDownload();
  static std::string FindSignedURL(const std::string& name);
  static void UpdateSignedURL(const std::vector<std::string>& names, std::function<void()> onComplete);
  static void CheckAssetbundleSize(const std::string& name, std::function<void(int64_t)> onComplete);
  // With `onFailed`, a size that cannot be had (no manager, the addresses refused, a size request
  // failed) goes to it instead of counting as 0.
  static void CheckAllAssetbundleSize(const std::vector<std::string>& names,
                                      std::function<void(int64_t)> onComplete,
                                      std::function<void()> onFailed = nullptr);

  // The signed URL of any content address (the back ends' manifest request), through the
  // message client: `onComplete` hears it, or is never called when the server refuses.
  void RequestSignedURL(const std::string& path, std::function<void(std::string)> onComplete);

  // The content settings in use (none before Initialize).
  const std::shared_ptr<AssetbundleSettings>& Settings() const { return settings_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool Ready() const;
  Engine::Hash128 HashOf(const std::string& name) const;
  bool IsStale(const std::string& name) const;

  Engine::Routine DownloadAssetbundleManifest();
  Engine::Routine DownloadAssetbundleFileInfo();
  Engine::Routine LoadAssetbundle(std::string name, std::function<void(bool)> onComplete);
  Engine::Routine LoadAllAssetbundle(std::vector<std::string> names, std::function<void(bool)> onComplete);
  // With `failed`, a refusal ends the wait and sets it; without, the routine waits for an answer.
  Engine::Routine BucketAssetSignedURL(std::vector<std::string> names, std::function<void()> onComplete,
                                       std::shared_ptr<bool> failed = nullptr);
  Engine::Routine DownloadAllAssetbundle(std::function<void(bool)> onComplete);
  Engine::Routine DownloadOne(std::string name, Engine::Hash128 hash, std::function<void(bool)> onComplete);
  Engine::Routine CheckBundleSize(std::string name, std::function<void(int64_t)> onComplete);
  Engine::Routine CheckAllBundleSize(std::vector<std::string> names, std::function<void(int64_t)> onComplete,
                                     std::function<void()> onFailed);
  void StartRun(bool all);

  std::shared_ptr<AssetbundleSettings> settings_;
  std::unique_ptr<IAssetbundleInfo> assetbundleInfo;
  std::map<std::string, std::shared_ptr<Engine::AssetBundle>> assetBundles;
  std::map<std::string, int> assetDownloadSpeedList;
  std::optional<AssetbundleFileInfoManager> assetbundleFileInfoManager;
  std::vector<std::string> downloadList;
  std::string assetBundleUri;
  std::string manifestName;
  std::string errorMessage;
  std::string bundleName;
  int downloadIndex = 0;
  bool isDone = true;
  bool isCancel = false;
  bool initialized = false;
  Engine::RoutineHandle isDownloading;
  std::map<std::string, SignedURLInfo> signedURLDictionary;
  int signedURLUpdateTime = 300;
};

// The scene component beside the manager in the first scene: it turns content bundles on and
// the engine cache off, and reports when initialisation has run.
class AssetBundleManagerInitializer : public Engine::MonoBehaviour {
 public:
  static bool IsInitialized();
  // Settings of an editor run; a built app has no editor and never reads them.
  bool useAssetbundleInEditor = false;
  bool clearCacheAtFirstTimeInEditor = false;
  bool UseAssetbundleInEditor() const { return useAssetbundleInEditor; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

}  // namespace AssetBundleManager
