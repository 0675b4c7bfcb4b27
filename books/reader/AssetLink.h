#pragma once
// Asset links: what a page template holds instead of an asset, the asset's path in the
// authoring project ("Assets/AssetBundle/Books/Resources/book501/Pages/p1.bytes"). From it come
// the name ("p1"), the extension (".bytes") and the path under the built-in resources
// ("book501/Pages/p1"). A link holds at most one reference on the asset it loaded.
//
// Paths come from content: one that climbs out (".."), is absolute or names a drive is refused
// (no resource path, nothing loads).
#include <memory>
#include <optional>
#include <string>

#include "books/reader/AssetLoadRequest.h"
#include "books/reader/AssetLoader.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"

namespace VeskBook2::Assets {

template <class T>
constexpr Engine::AssetType kAssetTypeOf = Engine::AssetType::Any;
template <>
inline constexpr Engine::AssetType kAssetTypeOf<Engine::AudioClip> = Engine::AssetType::AudioClip;
template <>
inline constexpr Engine::AssetType kAssetTypeOf<Engine::Texture2D> = Engine::AssetType::Texture2D;
template <>
inline constexpr Engine::AssetType kAssetTypeOf<Engine::TextAsset> = Engine::AssetType::TextAsset;
template <>
inline constexpr Engine::AssetType kAssetTypeOf<Engine::TemplateAsset> = Engine::AssetType::Template;

// The prefix of book asset paths that the resource path drops.
inline constexpr const char* kBookResourcesPrefix = "Assets/AssetBundle/Books/Resources/";

class IAssetLink {
 public:
  virtual ~IAssetLink() = default;
  virtual const std::string& AssetPath() const = 0;
  virtual void SetAssetPath(const std::string& value) = 0;
  virtual const std::string& AssetName() const = 0;
  virtual const std::string& AssetExtension() const = 0;
  // The path under the built-in resources; none for an empty or refused path.
  virtual const std::optional<std::string>& ResourcePath() const = 0;
  // The path names a place outside the book's folders.
  virtual bool IsRefused() const = 0;
};

// The derived parts of an asset path.
struct AssetPathParts {
  std::string name;
  std::string extension;
  std::optional<std::string> resourcePath;
  bool refused = false;
};
AssetPathParts DeriveAssetPath(const std::string& path);

class AssetLinkBase : public IAssetLink {
 public:
  // ArgumentNullException ("path") for none.
  AssetLinkBase(const char* path, std::string guid);
  AssetLinkBase(const AssetLinkBase& other);
  AssetLinkBase& operator=(const AssetLinkBase& other);

  const std::string& AssetPath() const override { return path_; }
  // ArgumentNullException ("value") for none.
  void SetAssetPath(const std::string& value) override;
  void SetAssetPath(const char* value);
  const std::string& AssetName() const override { return parts_.name; }
  const std::string& AssetExtension() const override { return parts_.extension; }
  const std::optional<std::string>& ResourcePath() const override { return parts_.resourcePath; }
  bool IsRefused() const override { return parts_.refused; }
  const std::string& AssetGuid() const { return guid_; }
  void SetAssetGuid(std::string guid) { guid_ = std::move(guid); }
  // After reading a template: derives the parts again.
  void OnAfterDeserialize() { parts_ = DeriveAssetPath(path_); }
  void OnBeforeSerialize() {}

 private:
  std::string path_;
  std::string guid_;
  AssetPathParts parts_;
};

template <class T>
class AssetLink : public AssetLinkBase {
 public:
  explicit AssetLink(const char* path, std::string guid = {}) : AssetLinkBase(path, std::move(guid)) {}
  AssetLink(const std::string& path, std::string guid = {}) : AssetLinkBase(path.c_str(), std::move(guid)) {}
  // A copy (a page instantiated from its template) holds nothing yet.
  AssetLink(const AssetLink& other) : AssetLinkBase(other) {}
  // Takes the other's path; what this link held is let go.
  AssetLink& operator=(const AssetLink& other) {
    if (this != &other) {
      AssetLink::Unload();
      AssetLinkBase::operator=(other);
    }
    return *this;
  }
  virtual ~AssetLink() = default;

  virtual std::shared_ptr<T> Load() {
    if (loadedAsset_) return loadedAsset_;
    auto result = Engine::AssetAs<T>(AssetLoader::LoadAsset(*this, kAssetTypeOf<T>));
    if (result) {
      loadedAsset_ = result;
      AssetLoader::RegisterReferencedAsset(result);
    }
    return result;
  }

  virtual AssetLoadRequestPtr LoadAsync() {
    if (loadedAsset_) return std::make_shared<AssetLoadRequest>(loadedAsset_, kAssetTypeOf<T>);
    if (loadRequest_) return loadRequest_;
    auto request = AssetLoader::LoadAssetAsync(*this, kAssetTypeOf<T>);
    if (!request) return nullptr;
    loadRequest_ = request;
    if (request->IsDone())
      Complete(request);
    else
      request->AddDoneCallback(
          [this, alive = std::weak_ptr<int>(alive_), weak = std::weak_ptr<AssetLoadRequest>(request)] {
            if (alive.expired()) return;
            if (auto r = weak.lock(); r && r == loadRequest_) Complete(r);
          });
    return request;
  }

  virtual void Unload() {
    if (loadRequest_) {
      auto request = std::move(loadRequest_);
      loadRequest_ = nullptr;
      request->Abort();
    }
    if (loadedAsset_) {
      AssetLoader::UnloadAsset(loadedAsset_);
      loadedAsset_ = nullptr;
    }
  }

  const std::shared_ptr<T>& LoadedAsset() const { return loadedAsset_; }
  const AssetLoadRequestPtr& PendingRequest() const { return loadRequest_; }

 protected:
  std::shared_ptr<T> loadedAsset_;
  AssetLoadRequestPtr loadRequest_;

 private:
  // A request that outlives the link finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  void Complete(const AssetLoadRequestPtr& request) {
    loadRequest_ = nullptr;
    auto result = request->template AssetAs<T>();
    if (result) {
      loadedAsset_ = result;
      AssetLoader::RegisterReferencedAsset(result);
    }
  }
};

// The link of a sound: an audio clip.
class AudioAssetLink : public AssetLink<Engine::AudioClip> {
 public:
  using AssetLink::AssetLink;
};

}  // namespace VeskBook2::Assets
