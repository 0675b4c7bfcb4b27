#pragma once
// The app's resource loader. While downloaded content bundles are in use, a path's first segment
// names a bundle: when that bundle is loaded, the asset comes from it (or nothing does); otherwise
// the built-in resources answer for the whole path. It never downloads or loads a bundle.
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"

// What the content-bundle manager tells the loader; the content layer installs it at start-up.
class IAssetBundleSource {
 public:
  virtual ~IAssetBundleSource() = default;
  // True while downloaded content bundles are in use.
  virtual bool UseAssetbundle() const = 0;
  // The loaded bundle of that (lower-case) name; nullptr when none is, or the manager is not ready.
  virtual std::shared_ptr<Engine::AssetBundle> GetAssetBundle(std::string_view name) const = 0;
};

// A load started by LoadAsync: from a bundle or from the built-in resources. Routines await it.
class ResourceLoadRequest {
 public:
  ResourceLoadRequest() = default;
  explicit ResourceLoadRequest(Engine::AssetBundleRequest request) : request_(std::move(request)) {}
  explicit ResourceLoadRequest(Engine::ResourceRequest request) : request_(std::move(request)) {}

  bool IsDone() const;
  bool isDone() const { return IsDone(); }
  bool FromBundle() const { return std::holds_alternative<Engine::AssetBundleRequest>(request_); }
  // The asset of the finished load; nullptr for an empty request.
  std::shared_ptr<Engine::Asset> asset() const;

 private:
  std::variant<std::monostate, Engine::AssetBundleRequest, Engine::ResourceRequest> request_;
};

class Resources {
 public:
  // The content layer's answer; nullptr: bundles are never used.
  static void SetBundleSource(std::shared_ptr<IAssetBundleSource> source);

  static std::shared_ptr<Engine::Asset> Load(std::string_view path,
                                             Engine::AssetType type = Engine::AssetType::Any);
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    if (auto bundle = BundleFor(path)) return bundle->LoadAsset<T>(GetAssetName(path));
    return Engine::Resources::Load<T>(path);
  }

  static std::vector<std::shared_ptr<Engine::Asset>> LoadAll(std::string_view path,
                                                             Engine::AssetType type = Engine::AssetType::Any);
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    if (auto bundle = BundleFor(path)) return bundle->LoadAllAssets<T>();
    return Engine::Resources::LoadAll<T>(path);
  }

  // A bundle is asked for the whole path as given.
  static ResourceLoadRequest LoadAsync(std::string_view path,
                                       Engine::AssetType type = Engine::AssetType::Any);

  // The asset of a finished request of either kind; nullptr for none.
  static std::shared_ptr<Engine::Asset> GetObject(const ResourceLoadRequest& request) {
    return request.asset();
  }
  template <class T>
  static std::shared_ptr<T> GetObject(const ResourceLoadRequest& request) {
    return Engine::AssetAs<T>(request.asset());
  }

  // The first segment, lower-cased.
  static std::string GetBundleName(std::string_view path);
  // The last segment, lower-cased, for a path of two or more segments; otherwise empty.
  static std::string GetAssetName(std::string_view path);

 private:
  // The loaded bundle named by the path, when bundles are in use.
  static std::shared_ptr<Engine::AssetBundle> BundleFor(std::string_view path);
};
