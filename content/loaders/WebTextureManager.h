#pragma once
// Pictures that lie as plain image files on the content server, cached in "<persistent>/AssetFiles/"
// and reused while the server's hash text ("<address>.hashInfo") is unchanged. Every load fetches
// the hash first, then takes a cached copy with exactly that hash, and downloads the picture only
// when there is none; each saved copy is recorded in the download history.
// A cached copy is named by the last segment of the picture's address, so two addresses ending in
// the same file name share one copy; a hash that cannot be fetched counts as empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Material.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

namespace VeskMedia {

struct TextureData {
  int width = 0;
  int height = 0;
  std::string hash;
  std::vector<uint8_t> bytes;  // PNG
  VESK_RECORD(TextureData, width, height, hash, bytes)
};

class WebTextureManager {
 public:
  using Callback = std::function<void(bool success, std::shared_ptr<Engine::Texture2D> texture)>;

  static Engine::Routine LoadWebTexture(std::string url, Callback onComplete, bool useSignedURL,
                                        int retryCount);
  static void LoadTexture(Engine::MonoBehaviour& host, const std::string& url, Callback onComplete,
                          bool useSignedURL = true, int retryCount = 10);
  static void LoadSprite(Engine::MonoBehaviour& host, const std::string& url,
                         std::function<void(bool, std::shared_ptr<Engine::Sprite>)> onComplete,
                         bool useSignedURL = true, int retryCount = 10);
  // On success the texture becomes the material's main texture; on failure it stays as it was.
  static void LoadTexture(std::shared_ptr<Engine::Material> material, Engine::MonoBehaviour& host,
                          const std::string& url, bool useSignedURL = true, int retryCount = 10);
  // On success the sprite goes into the image; on failure the image stays as it was.
  static void LoadSprite(Engine::Image& image, Engine::MonoBehaviour& host, const std::string& url,
                         bool useSignedURL = true, int retryCount = 10);
  static void SaveTexture(const Engine::Texture2D& texture, const std::string& url, const std::string& hash);
  // The cached texture when its stored hash equals `hash`; a copy of another hash is deleted.
  static std::shared_ptr<Engine::Texture2D> LoadAssetFile(const std::string& url, const std::string& hash);
  // The cache file of an address: its last "/"-separated segment in the cache folder.
  static std::string CachePath(const std::string& url);
  static std::string FileNameOf(const std::string& url);
};

}  // namespace VeskMedia
