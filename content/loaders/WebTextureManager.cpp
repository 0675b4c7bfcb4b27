/*
 * Funnels every load into LoadWebTexture, run as a routine of the host; the other overloads only
 * wrap a material, an image or a sprite callback into its completion callback. The routine gets
 * signed addresses if asked, fetches the hash, tries LoadAssetFile, and otherwise downloads and
 * hands the texture to SaveTexture. The cache folder is the state that loads share, and the url as
 * passed in, never its signed form, names the file there.
 */
#include "content/loaders/WebTextureManager.h"

#include <optional>

#include "content/bundles/AssetbundleCapacityManager.h"
#include "engine/debug/Debug.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/assets/DownloadHandlers.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/net/WebRequest.h"
#include "web/WebServerManager.h"

namespace VeskMedia {

// An address without a slash is its own file name; one that ends in a slash gives an empty name.
std::string WebTextureManager::FileNameOf(const std::string& url) {
  auto slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

// SaveTexture and LoadAssetFile build this same path themselves, so a change of folder has to be
// made in all three.
std::string WebTextureManager::CachePath(const std::string& url) {
  return Engine::Application::PersistentDataPath() + "/AssetFiles/" + FileNameOf(url);
}

Engine::Routine WebTextureManager::LoadWebTexture(std::string url, Callback onComplete, bool useSignedURL,
                                                  int retryCount) {
  // At least one attempt is made, since both loops below would be skipped at 0. Each loop counts
  // for itself: 10 allows up to 10 hash requests and then up to 10 picture requests.
  if (retryCount < 1) retryCount = 1;
  std::string hashAddress = url + ".hashInfo";
  std::string pictureAddress = url;
  if (useSignedURL) {
    std::optional<std::vector<std::string>> urls;
    WebServerManager::Instance().BucketAssetSignedURL(
        {hashAddress, pictureAddress},
        [&urls](std::vector<std::string> answer) { urls = std::move(answer); });
    // The answer arrives through the callback, possibly in a later frame; the optional tells "not
    // answered yet" from an empty answer, which ends the wait and fails the size check.
    co_await Engine::WaitUntil([&urls] { return urls.has_value(); });
    if (urls->size() != 2) {
      Debug::LogError("LoadWebTexture ErrorMessage : [signed URLs do not match the addresses]");
      if (onComplete) onComplete(false, nullptr);
      co_return;
    }
    // The answer is read in the order of the request, hash first. Only the request addresses are
    // replaced; `url` keeps naming the cache file.
    hashAddress = (*urls)[0];
    pictureAddress = (*urls)[1];
  }
  // An optional, so that a hash file with empty text counts as fetched and ends the loop.
  std::optional<std::string> fetched;
  for (int attempt = 1; attempt <= retryCount && !fetched; ++attempt) {
    auto request = Engine::WebRequest::Get(hashAddress);
    co_await request.Send();
    if (request.Result() == Engine::WebRequestResult::Success) {
      fetched = request.Text();
    } else {
      // A failed hash request is only a warning, because the picture may still load without it.
      Debug::LogWarningFormat(
          "Error LoadWebTexture [Hash Download] isNetworkError = {0}, isHttpError = {1}, "
          "RetryCount = {2}, ErrorMessage = {3}",
          request.Result() == Engine::WebRequestResult::ConnectionError,
          request.Result() == Engine::WebRequestResult::ProtocolError, attempt, "");
    }
  }
  // Without the server's hash the load goes on with an empty one.
  std::string hash = fetched.value_or("");
  // A hit ends the load here, with no picture request and nothing saved again.
  if (auto cached = LoadAssetFile(url, hash)) {
    if (onComplete) onComplete(true, cached);
    co_return;
  }
  Debug::LogFormat("LoadWebTexture DownloadUrl : [{0}]", pictureAddress);
  // Outlives the request of each attempt, so the final log line can show the last failure.
  std::string error;
  std::shared_ptr<Engine::Texture2D> texture;
  for (int attempt = 1; attempt <= retryCount && !texture; ++attempt) {
    auto request = Engine::WebRequest::Get(pictureAddress);
    request.SetDownloadHandler(std::make_shared<Engine::DownloadHandlerTexture>());
    co_await request.Send();
    if (request.Result() == Engine::WebRequestResult::Success) {
      // A successful request that yields no texture uses up an attempt like a failed one, and
      // `error` keeps its earlier value, empty if no request has failed.
      texture = Engine::DownloadHandlerTexture::GetContent(request);
      // Stored under the hash fetched before the download, which the next load compares with the
      // server's.
      if (texture) SaveTexture(*texture, url, hash);
    } else {
      error = request.Error();
      Debug::LogWarningFormat(
          "Error LoadWebTexture [Download Texture] isNetworkError = {0}, isHttpError = {1}, "
          "RetryCount = {2}, ErrorMessage = {3}",
          request.Result() == Engine::WebRequestResult::ConnectionError,
          request.Result() == Engine::WebRequestResult::ProtocolError, attempt, error);
    }
  }
  if (texture) {
    if (onComplete) onComplete(true, texture);
  } else {
    Debug::LogErrorFormat("LoadWebTexture ErrorMessage : [{0}]", error);
    if (onComplete) onComplete(false, nullptr);
  }
}

void WebTextureManager::LoadTexture(Engine::MonoBehaviour& host, const std::string& url, Callback onComplete,
                                    bool useSignedURL, int retryCount) {
  host.StartRoutine(LoadWebTexture(url, std::move(onComplete), useSignedURL, retryCount));
}

void WebTextureManager::LoadSprite(Engine::MonoBehaviour& host, const std::string& url,
                                   std::function<void(bool, std::shared_ptr<Engine::Sprite>)> onComplete,
                                   bool useSignedURL, int retryCount) {
  LoadTexture(
      host, url,
      [onComplete = std::move(onComplete)](bool success, std::shared_ptr<Engine::Texture2D> texture) {
        if (!onComplete) return;
        if (!success || !texture) return onComplete(false, nullptr);
        // The sprite covers the whole texture, so a 3 by 2 picture gives a rect of 0, 0, 3, 2,
        // with the pivot in its middle.
        auto rect =
            Engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        onComplete(true, Engine::Sprite::Create(texture, rect, Engine::Vector2{0.5f, 0.5f}));
      },
      useSignedURL, retryCount);
}

void WebTextureManager::LoadTexture(std::shared_ptr<Engine::Material> material, Engine::MonoBehaviour& host,
                                    const std::string& url, bool useSignedURL, int retryCount) {
  LoadTexture(
      host, url,
      [material = std::move(material)](bool success, std::shared_ptr<Engine::Texture2D> texture) {
        // The callback shares ownership of the material, so it stays alive until the load is over
        // even if its other owners let go.
        if (success && texture && material) material->SetMainTexture(texture);
      },
      useSignedURL, retryCount);
}

void WebTextureManager::LoadSprite(Engine::Image& image, Engine::MonoBehaviour& host, const std::string& url,
                                   bool useSignedURL, int retryCount) {
  // The image can be destroyed while the load runs, so the callback holds a Ref and asks it for
  // the live object on completion instead of keeping the plain reference.
  Engine::Ref<Engine::Image> target(&image);
  LoadSprite(
      host, url,
      [target](bool success, std::shared_ptr<Engine::Sprite> sprite) {
        if (auto* live = target.Get(); live && success) live->SetSprite(std::move(sprite));
      },
      useSignedURL, retryCount);
}

void WebTextureManager::SaveTexture(const Engine::Texture2D& texture, const std::string& url,
                                    const std::string& hash) {
  std::string folder = Engine::Application::PersistentDataPath() + "/AssetFiles/";
  std::string name = FileNameOf(url);
  // The bytes are the decoded texture encoded again as PNG, whatever format was downloaded, and
  // LoadAssetFile decodes them with LoadImage.
  TextureData data{texture.width(), texture.height(), hash, texture.EncodeToPNG()};
  try {
    UtilFileReader::SDCardSaveSerializableFile(name, folder, &data);
  } catch (const std::exception& e) {
    // A failed save is logged and goes no further: the caller still delivers the downloaded
    // texture, and only the cached copy is lacking.
    Debug::LogException(e);
    return;
  }
  // A name that is not a single file name was refused and nothing written.
  std::string path = folder + name;
  if (!Engine::Files::FileExists(path)) return;
  AssetBundleManager::AssetbundleCapacityManager::Instance().Add(name, path);
}

std::shared_ptr<Engine::Texture2D> WebTextureManager::LoadAssetFile(const std::string& url,
                                                                    const std::string& hash) {
  std::string folder = Engine::Application::PersistentDataPath() + "/AssetFiles/";
  std::string name = FileNameOf(url);
  std::string path = folder + name;
  std::optional<TextureData> data;
  try {
    data = UtilFileReader::SDCardLoadSerializableFile<TextureData>(name, folder);
  } catch (const std::exception&) {
    Debug::LogErrorFormat("Error LoadSerializableFile : [{0}]", path);
    // An unreadable file counts as a miss, so the load goes on to download the picture.
    return nullptr;
  }
  if (!data) return nullptr;
  // With "h1" stored and "h2" asked for, the copy is outdated: it is deleted and the caller
  // downloads the picture.
  if (data->hash != hash) {
    Engine::Files::Delete(path);
    return nullptr;
  }
  Debug::LogFormat("LoadTexture : [{0}]", path);
  auto texture = Engine::Texture2D::Create(data->width, data->height);
  // Bytes that do not decode also count as a miss, although the hash matched; the file is not
  // deleted in this case.
  if (!texture->LoadImage(data->bytes)) return nullptr;
  return texture;
}

}  // namespace VeskMedia
