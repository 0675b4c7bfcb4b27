#pragma once
// The download history and the storage limit, in whole megabytes, kept in "/assetHistory.info"
// in the persistent data folder. Items are content items that the download queue finished (own
// and common bundles) or single files that the web image cache saved; oldest first. Whenever an
// item is recorded or the limit changes, the oldest items are evicted while the own sizes add up
// to more than the limit.
//
// Eviction skips an item one of whose bundles is loaded in memory; it keeps every bundle that an
// entry still in the history lists, and it never deletes a file outside the content folders.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace AssetBundleManager {

class IAssetHistoryInfo {
 public:
  virtual ~IAssetHistoryInfo() = default;
  virtual const std::string& ItemName() const = 0;
  virtual int TotalBundleSize() const = 0;
  virtual int TotalCommonBundleSize() const = 0;
  virtual bool IsExcept() const = 0;
  // Deletes the item's own stored content (bundles, or its file).
  virtual void RemoveBundles() = 0;
  virtual void RemoveCommonBundles() = 0;
};

class AssetbundleHistoryInfo : public IAssetHistoryInfo {
 public:
  std::string itemName;
  std::vector<std::string> bundleNames;
  std::vector<std::string> commonBundleNames;
  int totalBundleSize = 0;
  int totalCommonBundleSize = 0;
  bool isExcept = false;

  const std::string& ItemName() const override { return itemName; }
  int TotalBundleSize() const override { return totalBundleSize; }
  int TotalCommonBundleSize() const override { return totalCommonBundleSize; }
  bool IsExcept() const override { return isExcept; }
  void RemoveBundles() override;
  void RemoveCommonBundles() override;
  // Deletes these bundles except the ones in `keep`.
  void RemoveBundles(const std::vector<std::string>& keep);
};

class AssetFileHistoryInfo : public IAssetHistoryInfo {
 public:
  std::string itemName;
  std::string assetFilePash;
  int totalBundleSize = 0;
  bool isExcept = false;

  const std::string& ItemName() const override { return itemName; }
  int TotalBundleSize() const override { return totalBundleSize; }
  int TotalCommonBundleSize() const override { return 0; }
  bool IsExcept() const override { return isExcept; }
  void RemoveBundles() override;
  void RemoveCommonBundles() override {}
};

// The stored form of one entry of either kind (`kind` 0: content item, 1: file).
struct StoredHistoryEntry {
  int kind = 0;
  std::string itemName;
  std::vector<std::string> bundleNames;
  std::vector<std::string> commonBundleNames;
  std::string assetFilePash;
  int totalBundleSize = 0;
  int totalCommonBundleSize = 0;
  bool isExcept = false;
  VESK_RECORD(StoredHistoryEntry, kind, itemName, bundleNames, commonBundleNames, assetFilePash,
              totalBundleSize, totalCommonBundleSize, isExcept)
};

struct AssetbundleHistoryInfoList {
  int limitSize = 0;
  std::vector<StoredHistoryEntry> assetbundleHistoryInfos;
  VESK_RECORD(AssetbundleHistoryInfoList, limitSize, assetbundleHistoryInfos)
};

class AssetbundleCapacityManager {
 public:
  static constexpr const char* fileName = "/assetHistory.info";

  static AssetbundleCapacityManager& Instance();

  void Load();
  void Save();
  int LimitSize() const;
  void SetLimitSize(int megabytes);
  // The history's megabytes, held at the int range (with a log line) past it.
  int TotalAssetSize() const;
  void Add(const std::string& itemName, const std::vector<std::string>& bundleNames,
           const std::vector<std::string>& commonBundleNames);
  void Add(const std::string& itemName, const std::string& assetFilePath);
  int GetAssetbundleSize(const std::string& itemName) const;
  std::vector<std::string> GetItemNames() const;
  std::vector<std::shared_ptr<IAssetHistoryInfo>> GetHistoryInfos() const;
  bool Remove(const std::string& itemName);
  // A bundle deleted on its own leaves the history: each entry that lists it drops the name and is
  // sized again from the bundles it has left, and an entry with no bundle of its own left goes.
  // No file is deleted here. True when an entry listed it.
  bool ForgetBundle(const std::string& bundleName);
  void Clear();
  void SetOnCompleteCalcCapactiy(std::function<void()> callback) {
    onCompleteCalcCapactiy = std::move(callback);
  }
  bool IsLoaded() const { return loaded_; }

  // Whole megabytes of a byte count, halves to even; held at the int range (with a log line)
  // past it.
  static int ToMegabytes(int64_t bytes);
  // Files of the history may be deleted only inside these folders.
  static bool IsContentFile(const std::string& path);

 private:
  void Insert(std::shared_ptr<IAssetHistoryInfo> entry);
  void CalcCapacity();
  int64_t TotalAssetSize64() const;
  // Own and common bundles of every content entry.
  std::vector<std::string> BundlesOfEntries() const;
  std::shared_ptr<IAssetHistoryInfo> Find(const std::string& itemName) const;

  bool loaded_ = false;
  int limitSize_ = 0;
  std::vector<std::shared_ptr<IAssetHistoryInfo>> entries_;
  std::function<void()> onCompleteCalcCapactiy;
};

}  // namespace AssetBundleManager
