/*
 * Lets lesson code use the bundle download queue through its own IDownloadQueue interface. Calls
 * are forwarded to the current queue instance, and the adapter holds no state.
 */
#include "content/bundles/ContentDownloadQueue.h"

#include "content/bundles/AssetbundleDownloadQueue.h"
#include "lessons/launch/DownloadQueue.h"

using Lessons::IDownloadQueue;

namespace AssetBundleManager {
namespace {

// Each call goes to the queue of the moment: Init replaces it.
class ContentDownloadQueue : public IDownloadQueue {
 public:
  bool IsDownloading() const override { return AssetbundleDownloadQueue::Instance().IsDownloading(); }
  bool AddItem(const std::string& name, std::vector<std::string> bundles,
               std::vector<std::string> common) override {
    // The final argument is fixed to false, since the lesson interface has no parameter for it.
    return AssetbundleDownloadQueue::Instance().AddItem(name, std::move(bundles), std::move(common), false);
  }
  void AllStopDownload() override { AssetbundleDownloadQueue::Instance().AllStopDownload(); }
  void SetOnCancelDownload(std::function<void()> onCancel) override {
    AssetbundleDownloadQueue::Instance().SetOnCancelDownload(ForItem(std::move(onCancel)));
  }
  void SetOnFailDownload(std::function<void()> onFailed) override {
    AssetbundleDownloadQueue::Instance().SetOnFailDownload(ForItem(std::move(onFailed)));
  }
  void SetOnStartDownload(std::function<void()> onStarted) override {
    AssetbundleDownloadQueue::Instance().SetOnStartDownload(ForItem(std::move(onStarted)));
  }

 private:
  static AssetbundleDownloadQueue::ItemCallback ForItem(std::function<void()> callback) {
    // An empty callback must stay empty. Wrapped, it would look like a set handler and throw
    // std::bad_function_call when called.
    if (!callback) return nullptr;
    // Drops the queue item, because lesson callbacks take no arguments.
    return [callback](const AssetbundleQueueItem&) { callback(); };
  }
};

}  // namespace

// Call this before lesson code needs the queue; it makes this adapter the installed one.
void InstallContentDownloadQueue() { IDownloadQueue::Install(std::make_shared<ContentDownloadQueue>()); }

}  // namespace AssetBundleManager
