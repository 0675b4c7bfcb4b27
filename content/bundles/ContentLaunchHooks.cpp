/*
 * Routes the launcher's download hooks to the content download queue. Each hook looks the queue up
 * when it is called, not when it is installed, so no pointer to it is kept here.
 */
#include "content/bundles/ContentLaunchHooks.h"

#include "content/bundles/AssetbundleDownloadQueue.h"
#include "lessons/launch/LaunchHooks.h"

namespace AssetBundleManager {

void InstallContentLaunchHooks() {
  auto& hooks = LaunchHooks::Current();
  hooks.isDownloading = [] { return AssetbundleDownloadQueue::Instance().IsDownloading(); };
  hooks.addDownloadItem = [](const std::string& name, std::vector<std::string> bundles,
                             std::vector<std::string> common) {
    return AssetbundleDownloadQueue::Instance().AddItem(name, std::move(bundles), std::move(common), false);
  };
  hooks.allStopDownload = [] { AssetbundleDownloadQueue::Instance().AllStopDownload(); };
  hooks.setOnCancelDownload = [](std::function<void()> onCancel) {
    // An empty callback is passed on as null: wrapped in the lambda below it would look set, and
    // calling it would throw.
    if (!onCancel) return AssetbundleDownloadQueue::Instance().SetOnCancelDownload(nullptr);
    AssetbundleDownloadQueue::Instance().SetOnCancelDownload(
        [onCancel](const AssetbundleQueueItem&) { onCancel(); });
  };
}

}  // namespace AssetBundleManager
