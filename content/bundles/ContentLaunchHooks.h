#pragma once
// Fills the exercise launcher's download-queue hooks with the content download queue; the app
// calls it at start-up (again after a world reset).
namespace AssetBundleManager {

void InstallContentLaunchHooks();

}  // namespace AssetBundleManager
