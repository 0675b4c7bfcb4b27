#pragma once
// Turns asset links into loaded assets: first from the content bundles the book scene
// registered, then from the built-in resources (through the app's resource facade). Every asset
// handed to a link is reference counted by its instance id, so an asset shared by several pages
// is unloaded only when its last link lets it go. The maps live for the whole world.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "books/reader/AssetLoadRequest.h"
#include "platform/assets/Asset.h"
#include "platform/assets/AssetBundle.h"

namespace VeskBook2::Assets {

class IAssetLink;

struct ReferencedAsset {
  int referenceCount = 0;
};

class AssetLoader {
 public:
  // An entry may be none (a bundle that is not loaded); loads skip it.
  static void AddAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle);
  static void ClearAssetBundle();
  static const std::vector<std::shared_ptr<Engine::AssetBundle>>& AssetBundles();

  // The asset of `type` (Any: whatever is there) or none.
  static std::shared_ptr<Engine::Asset> LoadAsset(const IAssetLink& link,
                                                  Engine::AssetType type = Engine::AssetType::Any);
  // A request (shared by every caller of the path) or none; `type` is the kind wanted.
  static AssetLoadRequestPtr LoadAssetAsync(const IAssetLink& link, Engine::AssetType type);

  static std::shared_ptr<Engine::Asset> FindLoadedAsset(const IAssetLink& link);
  // A done request over the loaded asset, else the pending one (wrapped when of another kind).
  static AssetLoadRequestPtr FindAssetLoadRequest(const IAssetLink& link, Engine::AssetType type);
  static void SaveLoadRequest(const IAssetLink& link, const AssetLoadRequestPtr& request);

  static void RegisterReferencedAsset(const std::shared_ptr<Engine::Asset>& asset);
  static void UnloadAsset(const std::shared_ptr<Engine::Asset>& asset);
  // Unloads an asset that no link references; false for none or a referenced one.
  static bool UnloadAssetWithoutReferences(const std::shared_ptr<Engine::Asset>& asset);

  // For tests: the reference count of the asset (0 when it has no record).
  static int ReferenceCount(const std::shared_ptr<Engine::Asset>& asset);
  static bool IsLoading(const std::string& assetPath);

  // Whether an asynchronous resource load of `resourcePath` belongs to the book being read.
  static bool PassesBookFilter(const std::string& resourcePath);
};

}  // namespace VeskBook2::Assets
