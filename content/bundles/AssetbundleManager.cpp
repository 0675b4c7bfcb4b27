/*
 * Runs content bundles from start-up to unloading through one storage back end, chosen in
 * Initialize. Static calls find the single instance and start routines on it; these await the back
 * end and then read its result properties. With bundles on, most calls do nothing or return a
 * default until the manifest is there. A download run walks `downloadList` from `downloadIndex`,
 * renews old signed URLs first, and puts loaded bundles into `assetBundles`, where GetAssetBundle
 * finds them. Names are lower-cased before they are used as keys.
 */
#include "content/bundles/AssetbundleManager.h"

#include <algorithm>
#include <memory>

#include "content/bundles/CacheAssetbundleInfo.h"
#include "content/bundles/ContentNames.h"
#include "content/bundles/ContentState.h"
#include "content/bundles/DeviceStorage.h"
#include "content/bundles/LocalStorageAssetbundleInfo.h"
#include "content/bundles/StorageAssetbundleInfo.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "web/WebRequestManager.h"
#include "web/WebServerManager.h"

namespace AssetBundleManager {

namespace {

// Kept apart from the instance, so that flags and handlers can be set before a manager wakes and
// remain when it is destroyed.
struct Statics {
  AssetbundleManager* instance = nullptr;
  // Read at each call, unlike the two flags below, which Initialize reads once when it picks the
  // back end; changing those later has no effect until the next Initialize.
  bool useAssetbundle = false;
  bool useCacheStorage = true;
  bool isDownloadHandlerFile = true;
  std::vector<std::pair<int, AssetbundleManager::OnInitializeDelegate>> onInitialize;
  int nextSubscription = 1;
  AssetbundleManager::OnFinishedDelegate onFinished;
  AssetbundleManager::OnFailedDownloadDelegate onFailedDownload;
  AssetbundleManager::OnCancelDownloadDelegate onCancelDownload;
  // Set once start-up has reported, whether it succeeded or failed.
  bool initializerReported = false;
};
Engine::PerWorld<Statics> statics;

using ContentNames = AssetBundleManager::ContentNames;

void Raise(const std::function<void()>& slot) {
  // A copy: the handler may replace its own slot.
  if (auto handler = slot) handler();
}

void RaiseInitialize(bool result) {
  // A copy, so that a handler may add or remove subscriptions while the loop runs. One removed
  // during the loop is still called in this round.
  auto subscribers = statics->onInitialize;
  for (auto& [id, handler] : subscribers)
    if (handler) handler(result);
}

// What the resource facade asks: the loaded bundles while bundles are on.
class ManagerBundleSource : public IAssetBundleSource {
 public:
  bool UseAssetbundle() const override { return AssetbundleManager::UseAssetbundle(); }
  std::shared_ptr<Engine::AssetBundle> GetAssetBundle(std::string_view name) const override {
    return AssetbundleManager::GetAssetBundle(std::string(name));
  }
};

bool Network() { return WebRequestManager::IsNetwork(); }

}  // namespace

AssetbundleManager* AssetbundleManager::instance() { return statics->instance; }

bool AssetbundleManager::UseAssetbundle() { return statics->useAssetbundle; }
void AssetbundleManager::SetUseAssetbundle(bool use) { statics->useAssetbundle = use; }
bool AssetbundleManager::UseCacheStorage() { return statics->useCacheStorage; }
void AssetbundleManager::SetUseCacheStorage(bool use) { statics->useCacheStorage = use; }
bool AssetbundleManager::IsDownloadHandlerFile() { return statics->isDownloadHandlerFile; }
void AssetbundleManager::SetIsDownloadHandlerFile(bool stream) { statics->isDownloadHandlerFile = stream; }

int AssetbundleManager::AddOnInitialize(OnInitializeDelegate handler) {
  // Ids count up from 1 and are not reused, so removing an id twice cannot hit a later subscriber.
  int id = statics->nextSubscription++;
  statics->onInitialize.emplace_back(id, std::move(handler));
  return id;
}
void AssetbundleManager::RemoveOnInitialize(int id) {
  std::erase_if(statics->onInitialize, [id](const auto& entry) { return entry.first == id; });
}
void AssetbundleManager::SetOnFinished(OnFinishedDelegate handler) {
  statics->onFinished = std::move(handler);
}
void AssetbundleManager::SetOnFailedDownload(OnFailedDownloadDelegate handler) {
  statics->onFailedDownload = std::move(handler);
}
void AssetbundleManager::SetOnCancelDownload(OnCancelDownloadDelegate handler) {
  statics->onCancelDownload = std::move(handler);
}

void AssetbundleManager::Awake() {
  // The first manager stays; a second one, such as from a scene loaded again, removes its own game
  // object and leaves the statics alone.
  if (statics->instance && statics->instance != this) {
    Engine::Destroy(gameObject());
    return;
  }
  statics->instance = this;
  Engine::DontDestroyOnLoad(gameObject());
  ::Resources::SetBundleSource(std::make_shared<ManagerBundleSource>());
}

void AssetbundleManager::OnDestroy() {
  // The test matters for a duplicate destroyed by Awake: without it, its end would clear the
  // pointer to the manager still in use.
  if (statics->instance == this) statics->instance = nullptr;
}

// With bundles off, Initialize alone makes the manager ready, and `assetbundleInfo` may be null.
// With bundles on, ready means that both the back end and its manifest exist, so callers that have
// checked both conditions use them without a null test.
bool AssetbundleManager::Ready() const {
  if (!initialized) return false;
  if (!statics->useAssetbundle) return true;
  return assetbundleInfo && assetbundleInfo->Manifest() != nullptr;
}

bool AssetbundleManager::IsReady() {
  auto* self = instance();
  return self && self->Ready();
}

// Looks the name up as given, so callers pass it in lower case. Without a manifest the result is a
// default hash.
Engine::Hash128 AssetbundleManager::HashOf(const std::string& name) const {
  auto manifest = assetbundleInfo ? assetbundleInfo->Manifest() : nullptr;
  return manifest ? manifest->GetAssetBundleHash(name) : Engine::Hash128{};
}

// ---- start-up ----

void AssetbundleManager::Initialize(std::shared_ptr<AssetbundleSettings> settings) {
  auto* self = instance();
  if (!self) {
    Debug::LogError("not found AssetbundleManager instance");
    return;
  }
  // Set before the settings are looked at: with bundles off no settings are needed, and with
  // bundles on Ready still waits for the manifest.
  self->initialized = true;
  if (!statics->useAssetbundle) {
    RaiseInitialize(true);
    return;
  }
  if (!settings) settings = CommonGlobalStateData::assetbundleSettings();
  if (!settings) {
    Debug::LogError("not found AssetbundleSettings");
    return;
  }
  self->settings_ = settings;
  ConfigPlayerPrefs::setString(CONFIGIDX::JENKINS_BUILD_NUMBER, settings->jenkinsBuildNumber);
  int platform = static_cast<int>(Engine::Application::Platform());
  const AssetbundleSettingsInfo* info = settings->GetSettingsInfo(platform);
  if (!info) {
    Debug::LogErrorFormat("not found AssetbundleInfo [{0}]", platform);
    return;
  }
  // Running routines use `assetbundleInfo` across their waits, so they must stop before it is
  // replaced below. Their completion callbacks do not run.
  self->StopAllRoutines();
  if (statics->useCacheStorage) {
    self->assetbundleInfo = std::make_unique<CacheAssetbundleInfo>(*self);
    Debug::Log("AssetbundleManager::Initialize - instance.assetbundleInfo is CacheAssetbundleInfo.");
  } else if (info->DownloadUri.find("file://") != std::string::npos) {
    self->assetbundleInfo = std::make_unique<LocalStorageAssetbundleInfo>(*self, info->DownloadUri);
    Debug::Log("AssetbundleManager::Initialize - instance.assetbundleInfo is LocalStorageAssetbundleInfo.");
  } else {
    auto storage = std::make_unique<StorageAssetbundleInfo>(*self);
    storage->SetIsDownloadHandlerFile(statics->isDownloadHandlerFile);
    self->assetbundleInfo = std::move(storage);
    Debug::Log("AssetbundleManager::Initialize - instance.assetbundleInfo is StorageAssetbundleInfo.");
  }
  // State of an earlier start is dropped, as it belongs to the old back end and address. The map
  // lets go of its bundles without calling Unload on them.
  self->assetBundles.clear();
  self->downloadIndex = 0;
  self->downloadList.clear();
  self->errorMessage.clear();
  self->bundleName.clear();
  self->assetDownloadSpeedList.clear();
  // Both must be set before the routine starts, since the file list address is built from
  // `assetBundleUri`.
  self->assetBundleUri = info->DownloadUri;
  self->manifestName = info->ManifestName;
  self->StartRoutine(self->DownloadAssetbundleManifest());
}

// Gets the manifest, then the file list, and reports start-up once at the end. An error text from
// the file list makes the report false even if the manifest was read; the manifest's own error is
// taken when no other text is set.
Engine::Routine AssetbundleManager::DownloadAssetbundleManifest() {
  co_await assetbundleInfo->DownloadAssetbundleManifest();
  co_await DownloadAssetbundleFileInfo();
  // Without a manifest the manager is not ready: that is a failure, and its reason is the one
  // the intro shows.
  if (!assetbundleInfo->Manifest() && errorMessage.empty()) errorMessage = assetbundleInfo->Error();
  RaiseInitialize(errorMessage.empty() && assetbundleInfo->Manifest() != nullptr);
}

// Downloads the file list to a copy on the device and then reads that copy, so online and offline
// starts share one way of parsing. When offline, or when the download fails, the copy of an
// earlier run serves if there is one.
Engine::Routine AssetbundleManager::DownloadAssetbundleFileInfo() {
  std::string uri = assetBundleUri + "/fileInfo";
  std::string copy = Engine::Application::PersistentDataPath() + "/fileInfo";
  Debug::LogFormat("AssetbundleManager::DownloadAssetbundleFileInfo - uri : {0}", uri);
  if (Network() && !ContentState::IsOfflineMode()) {
    std::optional<std::string> signedUrl;
    RequestSignedURL(uri, [&signedUrl](std::string url) { signedUrl = std::move(url); });
    // An answer without exactly one URL arrives as empty text, which still counts as a value here,
    // so the wait ends in that case too.
    co_await Engine::WaitUntil([&signedUrl] { return signedUrl.has_value(); });
    Debug::LogFormat("AssetbundleManager::DownloadAssetbundleFileInfo - signedURL : {0}", *signedUrl);
    std::optional<Engine::WebRequest> request;
    // If Get throws, `request` stays empty and sending is skipped, but the stored copy is still
    // tried below. The send stands outside the try block, so this handler covers building the
    // request and nothing else.
    try {
      request = Engine::WebRequest::Get(*signedUrl);
      request->SetRedirectLimit(0);
    } catch (const std::exception& e) {
      errorMessage = e.what();
    }
    if (request) {
      co_await request->Send();
      if (request->Result() != Engine::WebRequestResult::Success) {
        errorMessage = request->Error();
        Debug::LogErrorFormat("error download assetbundle fileinfo : {0}", errorMessage);
      } else {
        std::string text = request->Text();
        Debug::LogFormat("FileInfo : {0}", text);
        try {
          // The new text replaces the old copy in one step, so a failed write does not leave half
          // a list for the next start.
          Engine::Files::ReplaceAtomically(copy, text);
        } catch (const std::exception& e) {
          Debug::LogException(e);
          // Drops the list held in memory; the read below fills it again if a copy is on the
          // device.
          assetbundleFileInfoManager.reset();
        }
      }
    }
  }
  if (Engine::Files::FileExists(copy)) {
    try {
      // A parse error is logged and leaves the list as it was. With no list at all, sizes are
      // asked from the back end per bundle.
      assetbundleFileInfoManager = AssetbundleFileInfoManager::Parse(Engine::Files::ReadAllText(copy));
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

void AssetbundleManager::RequestSignedURL(const std::string& path,
                                          std::function<void(std::string)> onComplete) {
  // One path goes out, so an answer is used when it holds exactly one URL; none or several become
  // empty text, and the callback still runs.
  WebServerManager::Instance().BucketAssetSignedURL(
      {path}, [onComplete = std::move(onComplete)](std::vector<std::string> urls) {
        if (onComplete) onComplete(urls.size() == 1 ? urls[0] : std::string());
      });
}

void AssetbundleManager::InitDownload() {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  // Stops loads and size checks as well as a download run, because they all run on this object.
  // Their callbacks and the finish handlers are not called.
  self->StopAllRoutines();
  // Set by hand, since the stopped run cannot reach the line that sets it.
  self->isDone = true;
}

// ---- properties ----

std::string AssetbundleManager::AssetBundleUri() { return instance() ? instance()->assetBundleUri : ""; }
std::string AssetbundleManager::ManifestName() { return instance() ? instance()->manifestName : ""; }
std::string AssetbundleManager::ErrorMessage() { return instance() ? instance()->errorMessage : ""; }
float AssetbundleManager::Progress() {
  auto* self = instance();
  return self && self->assetbundleInfo ? self->assetbundleInfo->Progress() : 0.0f;
}
int AssetbundleManager::Speed() {
  auto* self = instance();
  return self && self->assetbundleInfo ? self->assetbundleInfo->Speed() : 0;
}
int64_t AssetbundleManager::AssetbundleSize() {
  auto* self = instance();
  return self && self->assetbundleInfo ? self->assetbundleInfo->AssetbundleSize() : 0;
}
int AssetbundleManager::AverageDownloadSpeed() {
  auto* self = instance();
  // Guards the division: the list is empty before a run has fetched a bundle.
  if (!self || self->assetDownloadSpeedList.empty()) return 0;
  int64_t sum = 0;
  for (const auto& [name, speed] : self->assetDownloadSpeedList) sum += speed;
  // The sum is 64-bit so that many speeds cannot overflow it; the mean drops its fraction. Speeds
  // 300, 500 and 401 give 1201 / 3 = 400.
  return static_cast<int>(sum / static_cast<int64_t>(self->assetDownloadSpeedList.size()));
}
// Counts from 1 for display: while the first of three bundles is fetched this is 1 and
// DownloadMaxCount is 3. Without a manager it is 0.
int AssetbundleManager::DownloadIndex() { return instance() ? instance()->downloadIndex + 1 : 0; }
int AssetbundleManager::DownloadMaxCount() {
  return instance() ? static_cast<int>(instance()->downloadList.size()) : 0;
}
std::optional<std::vector<std::string>> AssetbundleManager::DownloadBundleList() {
  // No value means no manager; an empty list means that nothing is queued. The list is a copy, so
  // changing it does not touch the queue.
  if (!instance()) return std::nullopt;
  return instance()->downloadList;
}
std::string AssetbundleManager::DownloadBundleName() {
  auto* self = instance();
  // `bundleName` keeps its last value after a run, so `isDone` decides whether it is shown.
  return self && !self->isDone ? self->bundleName : "";
}
bool AssetbundleManager::IsDone() { return instance() && instance()->isDone; }
bool AssetbundleManager::IsCancel() { return instance() && instance()->isCancel; }
bool AssetbundleManager::IsDownloading() { return instance() && instance()->isDownloading.IsRunning(); }
int AssetbundleManager::SignedURLUpdateTime() { return instance() ? instance()->signedURLUpdateTime : 0; }
void AssetbundleManager::SetSignedURLUpdateTime(int seconds) {
  if (auto* self = instance()) self->signedURLUpdateTime = seconds;
}
bool AssetbundleManager::IsLoadAssetBundle() {
  auto* self = instance();
  return self && self->assetbundleInfo ? self->assetbundleInfo->IsLoadAssetBundle() : true;
}
void AssetbundleManager::SetIsLoadAssetBundle(bool load) {
  auto* self = instance();
  if (self && self->assetbundleInfo) self->assetbundleInfo->SetIsLoadAssetBundle(load);
}
const AssetbundleFileInfoManager* AssetbundleManager::FileInfo() {
  auto* self = instance();
  // Points into the manager's own optional: a later start-up that reads or drops the list changes
  // what it refers to, so do not keep it.
  return self && self->assetbundleFileInfoManager ? &*self->assetbundleFileInfoManager : nullptr;
}
std::shared_ptr<Engine::AssetBundleManifest> AssetbundleManager::Manifest() {
  auto* self = instance();
  return self && self->assetbundleInfo ? self->assetbundleInfo->Manifest() : nullptr;
}

// ---- loading and queries ----

void AssetbundleManager::StartLoadAssetbundle(const std::string& name, std::function<void(bool)> onComplete) {
  auto* self = instance();
  // A manager that is not ready drops the call without running `onComplete`; callers that wait for
  // an answer must check IsReady first.
  if (!self || !self->Ready()) return;
  if (!statics->useAssetbundle) {
    if (onComplete) onComplete(true);
    return;
  }
  self->StartRoutine(self->LoadAssetbundle(ContentNames::Lower(name), std::move(onComplete)));
}

void AssetbundleManager::StartLoadAllAssetbundle(const std::vector<std::string>& names,
                                                 std::function<void(bool)> onComplete) {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  if (!statics->useAssetbundle) {
    if (onComplete) onComplete(true);
    return;
  }
  self->StartRoutine(self->LoadAllAssetbundle(names, std::move(onComplete)));
}

// The parameters are copies because the routine goes on after its caller has returned. A bundle
// already in `assetBundles` completes with true and does not reach the back end.
Engine::Routine AssetbundleManager::LoadAssetbundle(std::string name, std::function<void(bool)> onComplete) {
  name = ContentNames::Lower(name);
  Engine::Hash128 hash = HashOf(name);
  bool result = true;
  if (!assetBundles.contains(name)) {
    co_await assetbundleInfo->LoadAssetbundle(name, hash);
    auto bundle = assetbundleInfo->Assetbundle();
    // The back end keeps one set of results, which the next operation overwrites, so they are read
    // right after the wait. Success needs all three: done, no error text, and a bundle.
    if (assetbundleInfo->IsDone() && assetbundleInfo->Error().empty() && bundle) {
      assetBundles[name] = bundle;
    } else {
      errorMessage = assetbundleInfo->Error();
      Debug::LogErrorFormat("error load assetbundle : {0}", errorMessage);
      result = false;
    }
  }
  if (onComplete) onComplete(result);
}

Engine::Routine AssetbundleManager::LoadAllAssetbundle(std::vector<std::string> names,
                                                       std::function<void(bool)> onComplete) {
  // Loads one after another and stops at the first failure. If "b" of "a", "b", "c" fails, "a"
  // stays loaded, "c" is not tried and the result is false.
  bool result = true;
  for (const auto& name : names) {
    Debug::LogFormat("LoadAllAssetbundle : {0}", name);
    bool ok = false;
    // Capturing `ok` by reference works because this routine, which owns it, waits for the inner
    // one to finish.
    co_await LoadAssetbundle(name, [&ok](bool r) { ok = r; });
    if (!ok) {
      result = false;
      break;
    }
  }
  if (onComplete) onComplete(result);
}

std::shared_ptr<Engine::AssetBundle> AssetbundleManager::GetAssetBundle(const std::string& name) {
  auto* self = instance();
  // The resource facade gets null here while bundles are off or the manifest is missing, the same
  // answer as for a bundle that is not loaded.
  if (!self || !self->Ready() || !statics->useAssetbundle) return nullptr;
  auto it = self->assetBundles.find(ContentNames::Lower(name));
  return it == self->assetBundles.end() ? nullptr : it->second;
}

void AssetbundleManager::UnloadAsset(const std::string& name, bool unloadAllLoadedObjects) {
  auto* self = instance();
  if (!self || !self->Ready() || !statics->useAssetbundle) return;
  auto it = self->assetBundles.find(ContentNames::Lower(name));
  // The entry stays in `assetBundles`, so IsLoadedBundle remains true; UnloadAssetbundle also
  // removes it.
  if (it != self->assetBundles.end() && it->second) it->second->Unload(unloadAllLoadedObjects);
}

void AssetbundleManager::UnloadAssetbundle(const std::string& name) {
  auto* self = instance();
  if (!self || !self->Ready() || !statics->useAssetbundle) return;
  // Must come before the erase, since UnloadAsset finds the bundle through the map.
  UnloadAsset(name, true);
  self->assetBundles.erase(ContentNames::Lower(name));
}

void AssetbundleManager::ClearCache() {
  auto* self = instance();
  if (!self || !self->Ready() || !statics->useAssetbundle) return;
  // The open bundles are unloaded, with the objects loaded from them, before the back end clears
  // its stored copies.
  for (auto& [name, bundle] : self->assetBundles)
    if (bundle) bundle->Unload(true);
  self->assetBundles.clear();
  self->assetbundleInfo->ClearCache();
}

bool AssetbundleManager::ClearCachedVersion(const std::string& name) {
  auto* self = instance();
  if (!self || !self->Ready()) return false;
  // With bundles off there is nothing to clear, which counts as success; a manager that is not
  // ready answers false.
  if (!statics->useAssetbundle) return true;
  std::string lower = ContentNames::Lower(name);
  return self->assetbundleInfo->ClearCachedVersion(lower, self->HashOf(lower));
}

bool AssetbundleManager::IsCached(const std::string& name) {
  auto* self = instance();
  if (!self || !self->Ready()) return false;
  if (!statics->useAssetbundle) return true;
  std::string lower = ContentNames::Lower(name);
  // Asks for the copy that matches the manifest's hash, so the back end can tell an outdated one
  // from the current one.
  return self->assetbundleInfo->IsDownloaded(lower, self->HashOf(lower));
}

bool AssetbundleManager::IsLoadedBundle(const std::string& name) {
  auto* self = instance();
  if (!self) return false;
  // With bundles off each name counts as loaded, so that code waiting for a bundle, such as
  // LoadResoucesTask, goes on at once. Ready is not required: before the manifest is read the map
  // is simply searched.
  if (!statics->useAssetbundle) return true;
  return self->assetBundles.contains(ContentNames::Lower(name));
}

bool AssetbundleManager::HasBundleNameInManifest(const std::string& name) {
  auto* self = instance();
  if (!self || !self->Ready()) return false;
  if (!statics->useAssetbundle) return true;
  // Manifest() cannot be null here: bundles are on, and Ready has checked it.
  auto all = self->assetbundleInfo->Manifest()->GetAllAssetBundles();
  return std::find(all.begin(), all.end(), ContentNames::Lower(name)) != all.end();
}

// ---- downloads ----

void AssetbundleManager::ClearDownloadList() {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  // Empties the queue and what the last run reported. Signed URLs and loaded bundles stay, so a
  // new run can use them again.
  self->downloadIndex = 0;
  self->downloadList.clear();
  self->errorMessage.clear();
  self->bundleName.clear();
  self->assetDownloadSpeedList.clear();
}

void AssetbundleManager::AddDownloadList(const std::string& name, bool addDependencies) {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  std::string lower = ContentNames::Lower(name);
  // Skips names already queued, so a dependency shared by several bundles is fetched once and
  // keeps its first place.
  auto add = [self](const std::string& n) {
    if (std::find(self->downloadList.begin(), self->downloadList.end(), n) != self->downloadList.end())
      return;
    self->downloadList.push_back(n);
    Debug::LogFormat("AddDownloadList : [{0}]", n);
  };
  // Dependencies go in ahead of the bundle that needs them: "ui" depending on "font" and "Common"
  // queues "font", "common", "ui". The null test is needed because with bundles off the manager is
  // ready without a back end.
  if (addDependencies && self->assetbundleInfo && self->assetbundleInfo->Manifest())
    for (const auto& dependency : self->assetbundleInfo->Manifest()->GetAllDependencies(lower))
      add(ContentNames::Lower(dependency));
  add(lower);
}

bool AssetbundleManager::hasDownloadList(const std::string& name) {
  auto* self = instance();
  if (!self || !self->Ready()) return false;
  std::string lower = ContentNames::Lower(name);
  return std::find(self->downloadList.begin(), self->downloadList.end(), lower) != self->downloadList.end();
}

// Starts a run and turns its result into one of three handler calls. A cancelled run reports
// false, which becomes the cancel handler for a listed run, but the failure handler when `all` is
// set.
void AssetbundleManager::StartRun(bool all) {
  isDownloading = StartRoutine(DownloadAllAssetbundle([this, all](bool success) {
    // Cleared before a handler is raised: the handler may start another run, whose handle would be
    // lost if this came afterwards.
    isDownloading = {};
    if (success) return Raise(statics->onFinished);
    if (!all && isCancel) return Raise(statics->onCancelDownload);
    Raise(statics->onFailedDownload);
  }));
}

void AssetbundleManager::StartDownloadAssetbundle() {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  // With bundles off nothing has to be fetched, so the run counts as finished at once, inside this
  // call.
  if (!statics->useAssetbundle) return Raise(statics->onFinished);
  // Neither the list nor `downloadIndex` is reset, so calling this after a failure or cancel
  // resumes at the first bundle not yet done.
  self->StartRun(false);
}

void AssetbundleManager::StartDownloadAssetbundle(const std::vector<std::string>& names,
                                                  OnFinishedDelegate onFinished,
                                                  OnFailedDownloadDelegate onFailed) {
  // The old queue must go before the names are added, and the handlers must be in place before the
  // run starts. The handlers are shared statics: they replace earlier ones and stay for later
  // runs, while the cancel handler is left as it was.
  ClearDownloadList();
  for (const auto& name : names) AddDownloadList(name, true);
  SetOnFinished(std::move(onFinished));
  SetOnFailedDownload(std::move(onFailed));
  StartDownloadAssetbundle();
}

void AssetbundleManager::StartDownloadAssetbundle(const std::string& name, bool addDependencies) {
  if (!IsReady()) return;
  ClearDownloadList();
  AddDownloadList(name, addDependencies);
  StartDownloadAssetbundle();
}

void AssetbundleManager::StartDownloadAllAssetbundle() {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  if (!statics->useAssetbundle) return Raise(statics->onFinished);
  ClearDownloadList();
  // The manifest lists the bundles themselves, so dependencies are not looked up; the run follows
  // the manifest's order.
  for (const auto& name : self->assetbundleInfo->Manifest()->GetAllAssetBundles())
    if (!hasDownloadList(name)) self->downloadList.push_back(ContentNames::Lower(name));
  self->StartRun(true);
}

void AssetbundleManager::CancelDownload() {
  auto* self = instance();
  if (!self || !self->Ready() || !statics->useAssetbundle) return;
  // Only a request: the run looks at the flag after the current bundle has ended, so that bundle
  // is still completed. The next run clears it.
  self->isCancel = true;
}

// A URL that was not fetched yet, or whose age has reached `signedURLUpdateTime` seconds, is
// stale. With a limit of 600, one stored at time 100 is fresh at 699 and stale at 700. Unscaled
// time keeps a paused or slowed game from stretching that age.
bool AssetbundleManager::IsStale(const std::string& name) const {
  auto it = signedURLDictionary.find(name);
  if (it == signedURLDictionary.end()) return true;
  return Engine::Time::unscaledTime() - it->second.time >= static_cast<float>(signedURLUpdateTime);
}

std::string AssetbundleManager::FindSignedURL(const std::string& name) {
  auto* self = instance();
  if (!self || !self->Ready()) return "";
  // The age is not checked here: an old URL is returned as it is. Renewal happens before a
  // download run, before size checks without a file list, and through UpdateSignedURL.
  auto it = self->signedURLDictionary.find(ContentNames::Lower(name));
  return it == self->signedURLDictionary.end() ? "" : it->second.url;
}

void AssetbundleManager::UpdateSignedURL(const std::vector<std::string>& names,
                                         std::function<void()> onComplete) {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  // Asks for new URLs for all these names, even those whose stored URL is still fresh.
  self->StartRoutine(self->BucketAssetSignedURL(names, std::move(onComplete)));
}

// Gets signed URLs for the names and stores them by lower-case name. With `failed` given, a
// refusal sets it and ends the routine without `onComplete`, so the caller must look at the flag
// after waiting.
Engine::Routine AssetbundleManager::BucketAssetSignedURL(std::vector<std::string> names,
                                                         std::function<void()> onComplete,
                                                         std::shared_ptr<bool> failed) {
  std::vector<std::string> paths;
  // A name that is not a plain bundle name never becomes part of an address.
  std::erase_if(names, [](std::string& name) {
    name = ContentNames::Lower(name);
    if (ContentNames::IsSafeName(name)) return false;
    Debug::LogErrorFormat("invalid bundle name : [{0}]", name);
    return true;
  });
  // Reached with an empty list or when no name passed the check. It completes at once without
  // asking the server.
  if (names.empty()) {
    if (onComplete) onComplete();
    co_return;
  }
  for (const auto& name : names) paths.push_back(Engine::Format("{0}/{1}", assetBundleUri, name));
  // The answer lands in shared state: a refusal may come after this routine is stopped.
  auto urlsAnswer = std::make_shared<std::optional<std::vector<std::string>>>();
  std::function<void()> onRefused;
  // The empty answer is what ends the wait below; `failed` then tells the refusal from a real
  // answer of no URLs.
  if (failed)
    onRefused = [urlsAnswer, failed] {
      *failed = true;
      *urlsAnswer = std::vector<std::string>();
    };
  WebServerManager::Instance().BucketAssetSignedURL(
      paths, [urlsAnswer](std::vector<std::string> answer) { *urlsAnswer = std::move(answer); },
      std::move(onRefused));
  // A plain pointer is enough for the wait, because `urlsAnswer` in this routine keeps the value
  // alive as long as the wait lasts.
  auto* answered = urlsAnswer.get();
  co_await Engine::WaitUntil([answered] { return answered->has_value(); });
  if (failed && *failed) co_return;
  std::optional<std::vector<std::string>> urls = std::move(*urlsAnswer);
  // Pairing is by position: an answer of another length pairs nothing, so that no name is given
  // the address of another.
  if (urls->size() != names.size()) {
    Debug::LogErrorFormat("BucketAssetSignedURL : {0} URLs for {1} names", urls->size(), names.size());
  } else {
    for (std::size_t i = 0; i < names.size(); ++i) {
      // The age counts from the arrival of the answer, not from the request.
      signedURLDictionary[names[i]] = SignedURLInfo{(*urls)[i], Engine::Time::unscaledTime()};
      Debug::LogFormat("BucketAssetSignedURL SngnedURL : {0}[{1}]", names[i], (*urls)[i]);
    }
  }
  if (onComplete) onComplete();
}

// Works through `downloadList` from `downloadIndex`, one bundle at a time, and ends at the first
// failure or at a cancel. `isDone` is set before `onComplete`, so handlers already see the run as
// over.
Engine::Routine AssetbundleManager::DownloadAllAssetbundle(std::function<void(bool)> onComplete) {
  bool result = true;
  isDone = false;
  isCancel = false;
  assetDownloadSpeedList.clear();
  if (Network()) {
    // Stale URLs are renewed together in one request before the first bundle. Without a network
    // this is skipped, and bundles already on the device can still be loaded.
    std::vector<std::string> stale;
    for (const auto& name : downloadList)
      if (IsStale(ContentNames::Lower(name))) stale.push_back(name);
    if (!stale.empty()) co_await BucketAssetSignedURL(stale, nullptr);
  }
  while (downloadIndex < static_cast<int>(downloadList.size()) && result) {
    bundleName = ContentNames::Lower(downloadList[downloadIndex]);
    co_await DownloadOne(bundleName, HashOf(bundleName), [&result](bool ok) { result = ok; });
    // A failed bundle keeps its index, so a resumed run tries it again. If the second of three
    // fails, the index stays 1.
    if (result) ++downloadIndex;
    // Checked after the index has moved on: a cancel during the second of three bundles lets it
    // finish, leaves the index at 2 and reports false, even if that bundle was the last.
    if (isCancel) {
      isDone = true;
      if (onComplete) onComplete(false);
      co_return;
    }
  }
  isDone = true;
  if (onComplete) onComplete(result);
}

// Fetches one bundle: takes its size, checks the free space, then lets the back end download it
// and keeps the result.
Engine::Routine AssetbundleManager::DownloadOne(std::string name, Engine::Hash128 hash,
                                                std::function<void(bool)> onComplete) {
  bool result = true;
  name = ContentNames::Lower(name);
  // Already in memory: success without a size check, and without an entry in the speed list, so it
  // does not affect the average.
  if (assetBundles.contains(name)) {
    if (onComplete) onComplete(true);
    co_return;
  }
  int64_t size = 0;
  const AssetbundleFileInfo* listed =
      assetbundleFileInfoManager ? assetbundleFileInfoManager->GetFileInfo(name) : nullptr;
  // The file list saves a request per bundle; the back end is asked when the list is missing or
  // does not name this bundle.
  if (listed) {
    size = listed->fileSize;
  } else {
    co_await assetbundleInfo->CheckAssetbundleSize(name, hash);
    size = assetbundleInfo->AssetbundleSize();
  }
  Debug::LogFormat("Assetbundle Name : {0}, Size : {1}", name, size);
  // A copy already stored with the right hash needs no room: it is only loaded.
  int64_t freeBytes = DeviceStorage::FreeMegabytes() * 1048576;
  // A size equal to the free space is refused too. With 200 MB free, `freeBytes` is 209715200, and
  // a bundle of that size or more gives "Disk full" unless the right copy is already stored.
  if (!assetbundleInfo->IsDownloaded(name, hash) && size >= freeBytes) {
    errorMessage = "Disk full";
    Debug::LogErrorFormat("error check assetbundleSize : {0} [disk {1} / bundleSize {2}]", errorMessage,
                          freeBytes, size);
    result = false;
  } else {
    co_await assetbundleInfo->DownloadAssetbundle(name, hash);
    bool loading = assetbundleInfo->IsLoadAssetBundle();
    auto bundle = assetbundleInfo->Assetbundle();
    // When loading is switched off the back end stores the file without opening it, so a null
    // bundle is then a success and `assetBundles` gets no entry.
    if (assetbundleInfo->IsDone() && assetbundleInfo->Error().empty() && (!loading || bundle)) {
      if (loading && bundle) assetBundles[name] = bundle;
      assetDownloadSpeedList[name] = assetbundleInfo->Speed();
    } else {
      errorMessage = assetbundleInfo->Error();
      // The run fails here even without an error text; ErrorMessage is then empty, and the failure
      // handler is the sign.
      if (errorMessage.empty())
        Debug::LogWarning("error download assetbundle : ");
      else
        Debug::LogErrorFormat("error download assetbundle : {0}", errorMessage);
      result = false;
    }
  }
  if (onComplete) onComplete(result);
}

void AssetbundleManager::CheckAssetbundleSize(const std::string& name,
                                              std::function<void(int64_t)> onComplete) {
  auto* self = instance();
  if (!self || !self->Ready()) return;
  if (!statics->useAssetbundle) {
    // With bundles off there is nothing to download, hence size 0.
    if (onComplete) onComplete(0);
    return;
  }
  self->StartRoutine(self->CheckBundleSize(name, std::move(onComplete)));
}

void AssetbundleManager::CheckAllAssetbundleSize(const std::vector<std::string>& names,
                                                 std::function<void(int64_t)> onComplete,
                                                 std::function<void()> onFailed) {
  auto* self = instance();
  // Unlike the check of a single bundle, this one reports a manager that is not ready, if
  // `onFailed` is given.
  if (!self || !self->Ready()) {
    if (onFailed) onFailed();
    return;
  }
  if (!statics->useAssetbundle) {
    if (onComplete) onComplete(0);
    return;
  }
  self->StartRoutine(self->CheckAllBundleSize(names, std::move(onComplete), std::move(onFailed)));
}

Engine::Routine AssetbundleManager::CheckBundleSize(std::string name,
                                                    std::function<void(int64_t)> onComplete) {
  name = ContentNames::Lower(name);
  co_await assetbundleInfo->CheckAssetbundleSize(name, HashOf(name));
  // Passes on the size alone; an error of the check stays in the back end and does not reach the
  // caller.
  if (onComplete) onComplete(assetbundleInfo->AssetbundleSize());
}

// Adds up the sizes of the names, from the file list if there is one, else by asking the back end
// for each. Dependencies are not added, and a name given twice counts twice.
Engine::Routine AssetbundleManager::CheckAllBundleSize(std::vector<std::string> names,
                                                       std::function<void(int64_t)> onComplete,
                                                       std::function<void()> onFailed) {
  int64_t total = 0;
  if (assetbundleFileInfoManager) {
    // No request is made on this path, and names missing from the list add nothing: sizes 1000 and
    // 500 plus an unlisted name give 1500.
    for (const auto& name : names)
      if (auto* info = assetbundleFileInfoManager->GetFileInfo(ContentNames::Lower(name)))
        total += info->fileSize;
    if (onComplete) onComplete(total);
    co_return;
  }
  std::vector<std::string> stale;
  for (const auto& name : names)
    if (IsStale(ContentNames::Lower(name))) stale.push_back(ContentNames::Lower(name));
  if (!stale.empty()) {
    // The flag exists only when someone listens for failures; without it, BucketAssetSignedURL
    // does not report a refusal to this routine.
    auto refused = onFailed ? std::make_shared<bool>(false) : nullptr;
    co_await BucketAssetSignedURL(stale, nullptr, refused);
    if (refused && *refused) {
      onFailed();
      co_return;
    }
  }
  for (const auto& name : names) {
    std::string lower = ContentNames::Lower(name);
    co_await assetbundleInfo->CheckAssetbundleSize(lower, HashOf(lower));
    // With `onFailed`, the first error ends the check and no partial total is reported. Without
    // it, the loop adds whatever size the back end holds and goes on to the next name.
    if (onFailed && !assetbundleInfo->Error().empty()) {
      onFailed();
      co_return;
    }
    total += assetbundleInfo->AssetbundleSize();
  }
  if (onComplete) onComplete(total);
}

// ---- initializer ----

bool AssetBundleManagerInitializer::IsInitialized() { return statics->initializerReported; }

// Chooses the mode for Initialize, which reads these flags, so this must run first. With the cache
// off, the address in the settings decides between the local and the downloading back end.
void AssetBundleManagerInitializer::Awake() {
  AssetbundleManager::SetUseCacheStorage(false);
  AssetbundleManager::SetUseAssetbundle(true);
  // The handler captures nothing, so it does not depend on this object; the id is kept so that
  // OnDestroy removes just this subscription.
  subscription_ = AssetbundleManager::AddOnInitialize([](bool result) {
    statics->initializerReported = true;
    Debug::LogFormat("AssetBundle Manager is Initialized ? {0}", result);
  });
}

// The flags set in Awake and the reported state stay as they are; only the subscription ends.
void AssetBundleManagerInitializer::OnDestroy() { AssetbundleManager::RemoveOnInitialize(subscription_); }

}  // namespace AssetBundleManager
