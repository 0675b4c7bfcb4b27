#pragma once
// The one way content bundles are fetched for a purpose: named items, each with its own and
// common bundles, wait in arrival order and are handed one at a time to the content-bundle
// manager. A finished item is recorded in the download history and, with auto-next on, the next
// one starts. The start, complete, fail and cancel callbacks are single slots. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace AssetBundleManager {

class AssetbundleQueueItem {
 public:
  AssetbundleQueueItem(const std::string& itemName, std::vector<std::string> bundleNames,
                       std::vector<std::string> commonBundleNames);
  const std::string& ItemName() const { return itemName; }
  const std::vector<std::string>& BundleNames() const { return bundleNames; }
  const std::vector<std::string>& CommonBundleNames() const { return commonBundleNames; }

 private:
  std::string itemName;
  std::vector<std::string> bundleNames;
  std::vector<std::string> commonBundleNames;
};

class AssetbundleDownloadQueue {
 public:
  using ItemCallback = std::function<void(const AssetbundleQueueItem&)>;

  // Makes the instance, replacing any.
  static void Init();
  static AssetbundleDownloadQueue& Instance();

  bool AddItem(const std::string& itemName, std::vector<std::string> bundleNames,
               std::vector<std::string> commonBundleNames, bool autoDownload);
  bool AddItem(const AssetbundleQueueItem& item, bool autoDownload);
  void StartDownload();
  bool StopDownload();
  void AllStopDownload();
  bool RemoveItem(const std::string& itemName);
  int GetItemIndex(const std::string& itemName) const;
  bool IsItem(const std::string& itemName) const { return GetItemIndex(itemName) >= 0; }
  std::optional<AssetbundleQueueItem> GetItem(const std::string& itemName) const;
  int Count() const { return static_cast<int>(assetbundleQueueItems.size()); }
  std::vector<AssetbundleQueueItem> QueueItems() const { return assetbundleQueueItems; }
  bool IsDownloading() const { return isDownloading; }
  bool IsAutoNextDownload() const { return isAutoNextDownload; }
  void SetIsAutoNextDownload(bool value) { isAutoNextDownload = value; }
  std::optional<AssetbundleQueueItem> DownloadingItem() const;

  void SetOnStartDownload(ItemCallback callback) { onStartDownload = std::move(callback); }
  void SetOnCompleteDownload(ItemCallback callback) { onCompelteDownload = std::move(callback); }
  void SetOnFailDownload(ItemCallback callback) { onFailDownload = std::move(callback); }
  void SetOnCancelDownload(ItemCallback callback) { onCancelDownload = std::move(callback); }

 private:
  void OnFinished(const AssetbundleQueueItem& item);
  void OnFailed(const AssetbundleQueueItem& item);
  void OnCancelled(const AssetbundleQueueItem& item);
  void NextDownload();

  std::vector<AssetbundleQueueItem> assetbundleQueueItems;
  bool isDownloading = false;
  bool isAutoNextDownload = true;
  ItemCallback onStartDownload;
  ItemCallback onCompelteDownload;
  ItemCallback onFailDownload;
  ItemCallback onCancelDownload;
  // Handlers bound to an item of an earlier queue stay quiet after Init.
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};

}  // namespace AssetBundleManager
