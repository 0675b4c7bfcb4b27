#pragma once
// Installs the bundle manager and the capacity list as the world's bundle store.
namespace AssetBundleManager {

void InstallAppBundleStore();

}  // namespace AssetBundleManager
