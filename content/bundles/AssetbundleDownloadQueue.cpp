/*
 * Runs queued items through the bundle manager one at a time, with the item being downloaded kept
 * at the head of the queue. StartDownload binds the manager's finish, fail and cancel slots to a
 * copy of the head and hands over its bundles. A finish records the item in the history, raises
 * the callback, removes the head and, with auto-next on, starts the next one; a failure or cancel
 * leaves the head where it is. The isDownloading flag guards against a second start, and the
 * manager may report the finish before its start call returns, so the order of steps matters.
 */
#include "content/bundles/AssetbundleDownloadQueue.h"

#include "content/bundles/AssetbundleCapacityManager.h"
#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "content/bundles/DownloadLogManager.h"
#include "engine/debug/Debug.h"
#include "engine/devtools/StopwatchManager.h"
#include "platform/runtime/PerWorld.h"

namespace AssetBundleManager {

namespace {
// Empty until Init or the first Instance call.
Engine::PerWorld<std::unique_ptr<AssetbundleDownloadQueue>> queue;

// Calls a copy of the slot, so a callback may replace or clear its own slot while it runs. An
// empty slot is skipped.
void Raise(const AssetbundleDownloadQueue::ItemCallback& slot, const AssetbundleQueueItem& item) {
  if (auto callback = slot) callback(item);
}
}  // namespace

// The item name is lowered once here, which lets GetItemIndex compare directly. Bundle names keep
// the case they were given.
AssetbundleQueueItem::AssetbundleQueueItem(const std::string& itemName, std::vector<std::string> bundleNames,
                                           std::vector<std::string> commonBundleNames)
    : itemName(ContentNames::Lower(itemName)),
      bundleNames(std::move(bundleNames)),
      commonBundleNames(std::move(commonBundleNames)) {}

// The old queue goes with its items, callbacks and generation token, so handlers still bound to it
// find the token expired and do nothing.
void AssetbundleDownloadQueue::Init() { *queue = std::make_unique<AssetbundleDownloadQueue>(); }

AssetbundleDownloadQueue& AssetbundleDownloadQueue::Instance() {
  if (!*queue) Init();
  return **queue;
}

bool AssetbundleDownloadQueue::AddItem(const std::string& itemName, std::vector<std::string> bundleNames,
                                       std::vector<std::string> commonBundleNames, bool autoDownload) {
  return AddItem(AssetbundleQueueItem(itemName, std::move(bundleNames), std::move(commonBundleNames)),
                 autoDownload);
}

// Refuses a name already queued, whatever its case, and an item without any bundle.
bool AssetbundleDownloadQueue::AddItem(const AssetbundleQueueItem& item, bool autoDownload) {
  if (GetItemIndex(item.ItemName()) >= 0) return false;
  if (item.BundleNames().empty() && item.CommonBundleNames().empty()) {
    Debug::LogFormat("AssetbundleQueueItem Name : {0}, BundleCount : {1}, CommonBundleCount : {2}",
                     item.ItemName(), 0, 0);
    return false;
  }
  assetbundleQueueItems.push_back(item);
  // Starts the head, not necessarily this item: adding page_2 behind a waiting page_1 starts
  // page_1. While a download runs it does nothing.
  if (autoDownload) StartDownload();
  Debug::LogFormat("AssetbundleDownloadQueue::Count : {0}", Count());
  return true;
}

void AssetbundleDownloadQueue::StartDownload() {
  Debug::LogFormat("StartDownload::this.isDownloading : {0}", isDownloading);
  if (assetbundleQueueItems.empty() || isDownloading) return;
  Debug::LogFormat("AssetbundleDownloadQueue::StartDownload : {0}", Count());
  // A copy, because NextDownload erases the head while the handlers and the start callback below
  // still need the item.
  AssetbundleQueueItem item = assetbundleQueueItems.front();
  std::weak_ptr<int> generation = generation_;
  // Wraps a member handler for the manager's slots, which take no arguments. The token is checked
  // before the queue is touched, since a late event may arrive after Init has destroyed it.
  auto bound = [this, generation,
                item](void (AssetbundleDownloadQueue::*handler)(const AssetbundleQueueItem&)) {
    return [this, generation, item, handler] {
      if (generation.lock()) (this->*handler)(item);
    };
  };
  // The handlers must be in place before the start below, which may finish the item at once.
  AssetbundleManager::SetOnFinished(bound(&AssetbundleDownloadQueue::OnFinished));
  AssetbundleManager::SetOnFailedDownload(bound(&AssetbundleDownloadQueue::OnFailed));
  AssetbundleManager::SetOnCancelDownload(bound(&AssetbundleDownloadQueue::OnCancelled));
  // Names left from an earlier item, such as one that failed, would otherwise be fetched along
  // with this one.
  AssetbundleManager::ClearDownloadList();
  for (const auto& name : item.BundleNames()) AssetbundleManager::AddDownloadList(name, false);
  for (const auto& name : item.CommonBundleNames()) AssetbundleManager::AddDownloadList(name, false);
  // Set before the start: if the item finishes inside that call, OnFinished clears the flag, and
  // setting it afterwards would block later starts.
  isDownloading = true;
  AssetbundleManager::StartDownloadAssetbundle();
  // Raised after the start, so an item that finishes inside it reports complete before start.
  Raise(onStartDownload, item);
}

// Asks for a cancel and returns; isDownloading stays true until OnCancelled runs. False means
// nothing was running.
bool AssetbundleDownloadQueue::StopDownload() {
  if (!isDownloading) return false;
  AssetbundleManager::CancelDownload();
  return true;
}

// Turns auto-next back on as well. The cancel handler has its own copy of the item, so its
// callback still comes after the queue is emptied; when idle there is no callback.
void AssetbundleDownloadQueue::AllStopDownload() {
  isAutoNextDownload = true;
  assetbundleQueueItems.clear();
  StopDownload();
}

bool AssetbundleDownloadQueue::RemoveItem(const std::string& itemName) {
  int index = GetItemIndex(itemName);
  if (index < 0) return false;
  // The head is not erased here: the running download is cancelled, and the result says whether
  // there was one.
  if (index == 0) return StopDownload();
  assetbundleQueueItems.erase(assetbundleQueueItems.begin() + index);
  return true;
}

int AssetbundleDownloadQueue::GetItemIndex(const std::string& itemName) const {
  if (itemName.empty()) return -1;
  std::string lower = ContentNames::Lower(itemName);
  for (std::size_t i = 0; i < assetbundleQueueItems.size(); ++i)
    if (assetbundleQueueItems[i].ItemName() == lower) return static_cast<int>(i);
  return -1;
}

std::optional<AssetbundleQueueItem> AssetbundleDownloadQueue::GetItem(const std::string& itemName) const {
  int index = GetItemIndex(itemName);
  if (index < 0) return std::nullopt;
  return assetbundleQueueItems[static_cast<std::size_t>(index)];
}

// Matches the bundle being fetched against own bundles only, so the result is empty while a common
// bundle is fetched.
std::optional<AssetbundleQueueItem> AssetbundleDownloadQueue::DownloadingItem() const {
  std::string current = ContentNames::Lower(AssetbundleManager::DownloadBundleName());
  if (current.empty()) return std::nullopt;
  for (const auto& item : assetbundleQueueItems)
    for (const auto& name : item.BundleNames())
      if (ContentNames::Lower(name) == current) return item;
  return std::nullopt;
}

void AssetbundleDownloadQueue::OnFinished(const AssetbundleQueueItem& item) {
  Debug::Log("AssetbundleDownloadQueue::OnFinished");
  // Cleared first, or the StartDownload reached through NextDownload would return at its guard.
  isDownloading = false;
  AssetbundleCapacityManager::Instance().Add(item.ItemName(), item.BundleNames(), item.CommonBundleNames());
  if (auto* stopwatch = StopwatchManager::Instance()) {
    stopwatch->StopwatchStop(Engine::Format("##LessonDownloadFinish {0}", item.ItemName()));
    stopwatch->StopwatchRestart();
  }
  // The item is still in the queue here: with two items queued, the first one's callback sees a
  // Count of 2.
  Raise(onCompelteDownload, item);
  if (auto* log = DownloadLogManager::Instance()) {
    std::vector<std::string> all = item.BundleNames();
    all.insert(all.end(), item.CommonBundleNames().begin(), item.CommonBundleNames().end());
    // The size may arrive later, so the callback owns the name list and looks the log manager up
    // again.
    AssetbundleManager::CheckAllAssetbundleSize(all, [all](int64_t bytes) {
      auto* log = DownloadLogManager::Instance();
      if (!log) return;
      // Logs at least 1: 300000 bytes would round to 0.
      log->MakeLogBundleSizeAndFiles(std::max(1, AssetbundleCapacityManager::ToMegabytes(bytes)), all);
      log->LogCurrentJsonRecord();
      log->LogAverageDownloadSpeedRecord(AssetbundleManager::AverageDownloadSpeed());
    });
    (void)log;
  }
  NextDownload();
}

void AssetbundleDownloadQueue::NextDownload() {
  // The queue may already be empty, as AllStopDownload clears it while a download is still
  // running.
  if (!assetbundleQueueItems.empty()) {
    assetbundleQueueItems.erase(assetbundleQueueItems.begin());
    Debug::Log("Remove Queue");
  }
  Debug::LogFormat("AssetbundleDownloadQueue::NextDownload : {0}", Count());
  if (isAutoNextDownload) {
    Debug::Log("AssetbundleDownloadQueue Auto StartDownload");
    StartDownload();
  }
}

// Does not call NextDownload, so the item stays at the head and the queue waits; the next
// StartDownload tries it again.
void AssetbundleDownloadQueue::OnFailed(const AssetbundleQueueItem& item) {
  Debug::Log("AssetbundleDownloadQueue::OnFailedDownload");
  isDownloading = false;
  Raise(onFailDownload, item);
}

void AssetbundleDownloadQueue::OnCancelled(const AssetbundleQueueItem& item) {
  Debug::Log("AssetbundleDownloadQueue::OnCancelDownload");
  isDownloading = false;
  Raise(onCancelDownload, item);
}

}  // namespace AssetBundleManager
