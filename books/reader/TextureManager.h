#pragma once
// Decodes page-texture containers into textures and keeps one decoded texture per asset path
// while any link references it; the texture is destroyed when its last reference goes.
// `TextureAssetLink` is the background link of a page: containers (".bytes", exactly) go through
// here, any other texture through the plain asset link.
#include <memory>
#include <string>

#include "books/reader/AssetLink.h"
#include "books/reader/AssetLoadRequest.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"

namespace VeskBook2::Assets {

// A texture request: an aborted texture that arrives is destroyed unless referenced.
class TextureLoadRequest : public AssetLoadRequest {
 public:
  using AssetLoadRequest::AssetLoadRequest;

 protected:
  void UnloadAbortedAsset(const std::shared_ptr<Engine::Asset>& asset) override;
};

class TextureManager {
 public:
  static std::shared_ptr<Engine::Texture2D> LoadTexture(const IAssetLink& link);
  static AssetLoadRequestPtr LoadTextureAsync(const IAssetLink& link);

  static void RegisterReferencedTexture(const std::shared_ptr<Engine::Texture2D>& texture);
  static void UnloadTexture(const std::shared_ptr<Engine::Texture2D>& texture);
  static bool UnloadTextureWithoutReferences(const std::shared_ptr<Engine::Texture2D>& texture);

  static std::shared_ptr<Engine::Texture2D> FindLoadedTexture(const IAssetLink& link);
  static AssetLoadRequestPtr FindLoadRequest(const IAssetLink& link);
  // Decodes the container (its parse errors are passed on); none when the image is rejected.
  static std::shared_ptr<Engine::Texture2D> ConvertTexture(const IAssetLink& link,
                                                           const std::shared_ptr<Engine::TextAsset>& text);
  static AssetLoadRequestPtr ConvertTexture(const IAssetLink& link, const AssetLoadRequestPtr& pending);

  // For tests.
  static int ReferenceCount(const std::shared_ptr<Engine::Texture2D>& texture);
};

class TextureAssetLink : public AssetLink<Engine::Texture2D> {
 public:
  static constexpr const char* BytesExtension = ".bytes";
  using AssetLink::AssetLink;
  // A copy (a page made from its template) holds nothing yet.
  TextureAssetLink(const TextureAssetLink& other) : AssetLink(other) {}
  TextureAssetLink& operator=(const TextureAssetLink& other) {
    if (this != &other) {
      Unload();
      AssetLink::operator=(other);
    }
    return *this;
  }

  bool IsCompressed() const { return AssetExtension() == BytesExtension; }
  std::shared_ptr<Engine::Texture2D> Load() override;
  AssetLoadRequestPtr LoadAsync() override;
  void Unload() override;

 private:
  void Complete(const AssetLoadRequestPtr& request);
  std::shared_ptr<Engine::Texture2D> texture_;
  AssetLoadRequestPtr textureRequest_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace VeskBook2::Assets
