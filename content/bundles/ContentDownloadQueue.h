#pragma once
// The content download queue as the exercise launcher's download queue; the app installs it at
// start-up (again after a world reset).
namespace AssetBundleManager {

void InstallContentDownloadQueue();

}  // namespace AssetBundleManager
