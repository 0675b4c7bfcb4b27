/*
 * Keeps each bundle in a file named after its manifest hash, so that a plain existence check tells
 * whether a version is cached. A download goes to a temporary file first and is moved to its final
 * name only when complete; after that, or at once when the version is already there, the bundle is
 * loaded if loading is switched on. The coroutines report through inherited result fields that the
 * manager reads: isDone, errorMessage, progress, speed, size and the loaded bundle.
 */
#include "content/bundles/CacheAssetbundleInfo.h"

#include <optional>

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "engine/debug/Debug.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/scene/Runtime.h"

namespace AssetBundleManager {

CacheAssetbundleInfo::CacheAssetbundleInfo(AssetbundleManager& manager)
    : AssetbundleInfoBase(manager), cachePath(Engine::Application::TemporaryCachePath() + "/BundleCache") {}

std::string CacheAssetbundleInfo::VersionFile(const std::string& name, const Engine::Hash128& hash) const {
  // A new manifest hash leads to another path, so an outdated version is never taken for the
  // current one.
  return cachePath + "/" + name + "/" + hash.ToString();
}

bool CacheAssetbundleInfo::IsDownloaded(const std::string& name, const Engine::Hash128& hash) {
  // The name becomes part of a path, so it is checked before the disk is touched. Existence is
  // enough, because unfinished data lies under a different name ending in ".download".
  return ContentNames::IsSafeName(name) && Engine::Files::FileExists(VersionFile(name, hash));
}

// False covers an unsafe name and a deletion that threw, as well as whatever Delete itself reports
// as false.
bool CacheAssetbundleInfo::ClearCachedVersion(const std::string& name, const Engine::Hash128& hash) {
  if (!ContentNames::IsSafeName(name)) return false;
  try {
    return Engine::Files::Delete(VersionFile(name, hash));
  } catch (const std::exception& e) {
    Debug::LogException(e);
    return false;
  }
}

void CacheAssetbundleInfo::ClearCache() {
  try {
    Engine::Files::DeleteDirectory(cachePath, true);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

Engine::Routine CacheAssetbundleInfo::DownloadAssetbundleManifest() {
  std::string uri = AssetbundleManager::AssetBundleUri() + "/" + AssetbundleManager::ManifestName();
  Debug::LogFormat("CacheAssetbundleInfo::DownloadAssetbundleManifest - uri : {0}", uri);
  // Unset means no answer yet, while an empty string is the answer that there is no URL. The
  // callback writes into this coroutine's frame, which stays alive because the wait below ends
  // only once the value is set.
  std::optional<std::string> signedUrl;
  assetbundleManager.RequestSignedURL(uri, [&signedUrl](std::string url) { signedUrl = std::move(url); });
  co_await Engine::WaitUntil([&signedUrl] { return signedUrl.has_value(); });
  Debug::LogFormat("CacheAssetbundleInfo::DownloadAssetbundleManifest - signedURL : {0}", *signedUrl);
  if (signedUrl->empty()) {
    errorMessage = "no signed URL for the manifest";
    co_return;
  }
  auto request = Engine::WebRequest::Get(*signedUrl);
  request.SetRedirectLimit(0);
  co_await request.Send();
  if (request.Result() == Engine::WebRequestResult::Success) {
    auto bytes = request.Data();
    TakeManifest(Engine::AssetBundle::LoadFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()),
                                                     AssetbundleManager::ManifestName()));
  } else {
    errorMessage = request.Error();
    Debug::LogErrorFormat("error download assetbundleManifest : {0}", errorMessage);
  }
}

// Ends in one of three ways: isDone without a message on success, isDone with errorMessage on
// failure, or isDone left unset after a cancel.
Engine::Routine CacheAssetbundleInfo::DownloadAssetbundle(std::string name, Engine::Hash128 hash) {
  ResetResults();
  speedValue = 0;
  // The folder and the signed-URL lookup both use the lower-case name. IsDownloaded and
  // ClearCachedVersion take the name as given, so on a case-sensitive file system they need it in
  // lower case to find this file.
  name = ContentNames::Lower(name);
  if (!ContentNames::IsSafeName(name)) {
    errorMessage = "invalid bundle name : [" + name + "]";
    isDone = true;
    co_return;
  }
  std::string file = VersionFile(name, hash);
  // A cached version skips the whole block, so it needs neither a signed URL nor the network.
  if (!Engine::Files::FileExists(file)) {
    std::string address = AssetbundleManager::FindSignedURL(name);
    if (address.empty()) {
      errorMessage = "no signed URL for " + name;
      isDone = true;
      co_return;
    }
    Engine::Files::CreateDirectory(cachePath + "/" + name);
    std::string temporary = file + ".download";
    auto request = Engine::WebRequest::Get(address);
    request.SetRedirectLimit(0);
    request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerFile>(temporary));
    samples.Start(Engine::Time::realtimeSinceStartupAsDouble());
    auto operation = request.Send();
    // Polls once a frame instead of awaiting the request, so that progress, speed samples and a
    // cancel are handled while it runs.
    while (!request.IsDone()) {
      progressValue = request.DownloadProgress();
      samples.Sample(request.DownloadedBytes(), Engine::Time::realtimeSinceStartupAsDouble());
      if (AssetbundleManager::IsCancel()) {
        request.Abort();
        break;
      }
      co_await Engine::NextFrame();
    }
    // A request that is done before the first poll leaves no samples; the speed then stays at the
    // 0 set above.
    if (!samples.Empty()) speedValue = samples.Mean();
    Debug::LogFormat("[{0}] TotalBytes : {1}", name, request.DownloadedBytes());
    Debug::LogFormat("[{0}] downloadSpeed : {1}kbps", name, speedValue);
    // A cancelled request stays not done, so the manager counts the bundle as failed.
    if (AssetbundleManager::IsCancel()) {
      Engine::Files::Delete(temporary);
      co_return;
    }
    if (request.Result() != Engine::WebRequestResult::Success) {
      errorMessage = request.Error();
      isDone = true;
      co_return;
    }
    assetbundleSize = ContentLength(request);
    try {
      // Only this move makes the version count as cached. It comes after the result check, so an
      // incomplete body never gets the final name.
      Engine::Files::Move(temporary, file, true);
    } catch (const std::exception& e) {
      errorMessage = e.what();
      isDone = true;
      co_return;
    }
  }
  // With loading switched off the bundle is only stored: the routine still ends as done, but with
  // no loaded bundle.
  if (isLoadAssetBundle) {
    auto load = Engine::AssetBundle::LoadFromFileAsync(file);
    co_await load;
    assetBundle = load.assetBundle();
  }
  isDone = true;
}

Engine::Routine CacheAssetbundleInfo::LoadAssetbundle(std::string name, Engine::Hash128 hash) {
  // Takes the same path as a download, so a version that is not cached is fetched first, and the
  // loading switch applies here too.
  co_await DownloadAssetbundle(std::move(name), hash);
}

Engine::Routine CacheAssetbundleInfo::CheckAssetbundleSize(std::string name, Engine::Hash128) {
  ResetResults();
  std::string url = AssetbundleManager::FindSignedURL(ContentNames::Lower(name));
  if (url.empty()) {
    errorMessage = "no signed URL for " + name;
    isDone = true;
    co_return;
  }
  // Asks only for the announced length; no bundle file is written, and the hash plays no part.
  auto request = HeadOnlyGet(url);
  auto operation = request.Send();
  while (!request.IsDone()) {
    progressValue = request.DownloadProgress();
    co_await Engine::NextFrame();
  }
  errorMessage = HeadOnlyError(request);
  // The size is set only when there is no error, so a failed check keeps the value from
  // ResetResults.
  if (errorMessage.empty()) assetbundleSize = ContentLength(request);
  isDone = true;
}

}  // namespace AssetBundleManager
