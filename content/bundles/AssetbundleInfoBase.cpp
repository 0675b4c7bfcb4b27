/*
 * Holds what the storage back ends share: clearing of results, reading the manifest out of its
 * bundle, and size queries by GET. HeadOnlyGet makes a request whose body is refused at its first
 * block; once it has been sent, HeadOnlyError tells that stop from a real failure, and
 * ContentLength reads the size.
 */
#include "content/bundles/AssetbundleInfoBase.h"

#include <charconv>
#include <string>

#include "engine/debug/Debug.h"

namespace AssetBundleManager {

namespace {

class HeadOnlyHandler : public Engine::DownloadHandler {
 public:
  bool ReceiveData(std::span<const std::uint8_t>) override {
    stopped = true;
    return false;
  }
  bool stopped = false;
};

}  // namespace

// The manifest and `speedValue` stay, so the manager remains ready while a new download starts.
void AssetbundleInfoBase::ResetResults() {
  assetBundle = nullptr;
  isDone = false;
  progressValue = 0;
  errorMessage.clear();
  assetbundleSize = 0;
}

void AssetbundleInfoBase::TakeManifest(const std::shared_ptr<Engine::AssetBundle>& bundle) {
  if (!bundle) {
    errorMessage = "The manifest bundle cannot be loaded.";
    Debug::LogError(errorMessage);
    return;
  }
  auto manifest = bundle->LoadAsset<Engine::AssetBundleManifest>("AssetBundleManifest");
  // The manifest object stays; the archive is closed so that a later load can open it again.
  bundle->Unload(false);
  if (!manifest) {
    errorMessage = "The manifest bundle holds no AssetBundleManifest.";
    Debug::LogError(errorMessage);
    return;
  }
  assetBundleManifest = manifest;
}

Engine::WebRequest AssetbundleInfoBase::HeadOnlyGet(const std::string& url) {
  auto request = Engine::WebRequest::Get(url);
  request.SetRedirectLimit(0);
  request.SetDownloadHandler(std::make_shared<HeadOnlyHandler>());
  return request;
}

std::string AssetbundleInfoBase::HeadOnlyError(const Engine::WebRequest& request) {
  auto* handler = dynamic_cast<HeadOnlyHandler*>(request.GetDownloadHandler());
  // A refusal's body is not the bundle: its length is no size.
  if (request.ResponseCode() >= 400) return "HTTP " + std::to_string(request.ResponseCode());
  if (request.Result() == Engine::WebRequestResult::Success) return "";
  // The handler's own `return false` ends the request as a processing error; `stopped` marks it as
  // wanted.
  if (request.Result() == Engine::WebRequestResult::DataProcessingError && handler && handler->stopped)
    return "";
  return request.Error().empty() ? std::string("request failed") : request.Error();
}

int64_t AssetbundleInfoBase::ContentLength(const Engine::WebRequest& request) {
  std::string text = request.GetResponseHeader("Content-Length");
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a non-negative number: "2048" gives 2048, while "20x", "-5" or a
  // missing header gives 0.
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return 0;
  return value;
}

}  // namespace AssetBundleManager
