/*
 * Serves bundles from a flat device folder behind the same interface as a downloading back end.
 * The manifest, download and load routines all come down to opening a file. They leave their
 * outcome in the result fields of the base class and set isDone last, which tells the caller that
 * the other fields can be read. The hash arguments are ignored here, so a file is found by its
 * name alone.
 */
#include "content/bundles/LocalStorageAssetbundleInfo.h"

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "engine/debug/Debug.h"
#include "platform/device/Files.h"

namespace AssetBundleManager {

LocalStorageAssetbundleInfo::LocalStorageAssetbundleInfo(AssetbundleManager& manager,
                                                         const std::string& downloadUri)
    : AssetbundleInfoBase(manager), storagePath(downloadUri) {
  for (auto at = storagePath.find("file://"); at != std::string::npos; at = storagePath.find("file://"))
    storagePath.erase(at, 7);
}

// Expects a lower-case name, because IsSafeName refuses capitals; DownloadAssetbundle lowers the
// name before asking.
bool LocalStorageAssetbundleInfo::IsDownloaded(const std::string& name, const Engine::Hash128&) {
  return ContentNames::IsSafeName(name) && Engine::Files::FileExists(FileOf(name));
}

// Unlike ClearCache this does delete the bundle file, and nothing in this class can fetch it
// again.
bool LocalStorageAssetbundleInfo::ClearCachedVersion(const std::string& name, const Engine::Hash128&) {
  if (!ContentNames::IsSafeName(name)) return false;
  try {
    return Engine::Files::Delete(FileOf(name));
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return false;
  }
}

void LocalStorageAssetbundleInfo::ClearCache() {
  // The folder is removed only when it is empty: no bundle file of the folder is deleted here.
  if (!Engine::Files::DirectoryExists(storagePath)) return;
  try {
    // The non-recursive delete fails on a folder that still has content, and the catch below turns
    // that into a warning.
    Engine::Files::DeleteDirectory(storagePath, false);
    Engine::Files::CreateDirectory(storagePath);
  } catch (const std::exception& e) {
    Debug::LogWarningFormat(Common::DLogType::Warning, true, "ClearCache keeps the folder : {0}", e.what());
  }
}

Engine::Routine LocalStorageAssetbundleInfo::DownloadAssetbundleManifest() {
  isDone = false;
  std::string manifestName = AssetbundleManager::ManifestName();
  std::string file = FileOf(manifestName);
  if (!Engine::Files::FileExists(file)) {
    errorMessage = "not found bundleFile : [" + file + "]";
    Debug::LogError(errorMessage);
  } else {
    auto request = Engine::AssetBundle::LoadFromFileAsync(file);
    co_await request;
    TakeManifest(request.assetBundle());
  }
  isDone = true;
}

Engine::Routine LocalStorageAssetbundleInfo::DownloadAssetbundle(std::string name, Engine::Hash128 hash) {
  ResetResults();
  name = ContentNames::Lower(name);
  if (IsDownloaded(name, hash)) {
    // LoadAsset sets isDone on each of its paths, so only the other branch has to set it here.
    co_await LoadAsset(name, hash);
  } else {
    errorMessage = "not found bundleFile : [" + FileOf(name) + "]";
    isDone = true;
  }
}

Engine::Routine LocalStorageAssetbundleInfo::LoadAssetbundle(std::string name, Engine::Hash128 hash) {
  co_await DownloadAssetbundle(std::move(name), hash);
}

Engine::Routine LocalStorageAssetbundleInfo::LoadAsset(std::string name, Engine::Hash128) {
  // Checked again although DownloadAssetbundle has done so, because LoadAsset is public and can be
  // called directly.
  if (!ContentNames::IsSafeName(name) || !Engine::Files::FileExists(FileOf(name))) {
    errorMessage = "Failed to load Asset [" + name + "]";
    Debug::LogError(errorMessage);
    isDone = true;
    co_return;
  }
  auto request = Engine::AssetBundle::LoadFromFileAsync(FileOf(name));
  // Polled once per frame instead of awaited, so that the progress can be read while the bundle
  // loads.
  while (!request.IsDone()) {
    progressValue = request.progress();
    co_await Engine::NextFrame();
  }
  assetBundle = request.assetBundle();
  isDone = true;
}

// There is no transfer to measure, so the size field is left alone; the routine ends one frame
// later without an error.
Engine::Routine LocalStorageAssetbundleInfo::CheckAssetbundleSize(std::string, Engine::Hash128) {
  co_await Engine::NextFrame();
  isDone = true;
}

}  // namespace AssetBundleManager
