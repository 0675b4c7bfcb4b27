/*
 * Answers the app's bundle store interface by forwarding to the bundle manager and the capacity
 * list, and holds no state of its own.
 */
#include "content/bundles/AppBundleStore.h"

#include <memory>

#include "appbase/services/BundleStore.h"
#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleManager.h"

namespace AssetBundleManager {

namespace {

class AppBundleStore : public IBundleStore {
 public:
  bool IsCached(const std::string& name) const override { return AssetbundleManager::IsCached(name); }
  bool IsLoadedBundle(const std::string& name) const override {
    return AssetbundleManager::IsLoadedBundle(name);
  }
  // Megabytes of the item's own and common bundles together, or 0 for an item the download history
  // does not list.
  int AssetbundleSize(const std::string& itemName) const override {
    return AssetbundleCapacityManager::Instance().GetAssetbundleSize(itemName);
  }
  std::string ErrorMessage() const override { return AssetbundleManager::ErrorMessage(); }
};

}  // namespace

void InstallAppBundleStore() { IBundleStore::Install(std::make_shared<AppBundleStore>()); }

}  // namespace AssetBundleManager
