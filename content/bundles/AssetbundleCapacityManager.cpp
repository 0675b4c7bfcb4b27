/*
 * Keeps the history of downloaded items and evicts the oldest when their total size passes a limit
 * in megabytes. `Load` has to run first: until then adding, saving and setting the limit do
 * nothing but log or return. Each addition goes to the back of the list and then runs
 * `CalcCapacity`, which evicts from the front and calls the completion callback. An entry stands
 * either for a set of bundles, removed through the bundle manager, or for a single file on disk.
 * Changes stay in memory until `Save` is called.
 */
#include "content/bundles/AssetbundleCapacityManager.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include "content/bundles/AssetbundleManager.h"
#include "content/bundles/ContentNames.h"
#include "engine/debug/Debug.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/device/Application.h"
#include "platform/device/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/RecordCodec.h"

namespace AssetBundleManager {

namespace {

Engine::PerWorld<AssetbundleCapacityManager> instance;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  std::string lower = ContentNames::Lower(name);
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return ContentNames::Lower(n) == lower; });
}

// Takes the bundle out of memory and then out of the cache. The caller's log line tells an item's
// own bundles from its common ones.
void RemoveBundle(const std::string& name, const char* logLine) {
  Debug::LogFormat(logLine, name);
  AssetbundleManager::UnloadAssetbundle(name);
  AssetbundleManager::ClearCachedVersion(name);
}

// Bundles of the entry that are loaded in memory now.
bool InUse(const IAssetHistoryInfo& entry) {
  auto* bundles = dynamic_cast<const AssetbundleHistoryInfo*>(&entry);
  // A file entry has no bundles to be loaded, and without a bundle manager nothing is loaded, so
  // neither holds back eviction.
  if (!bundles || !AssetbundleManager::instance()) return false;
  for (const auto& name : bundles->bundleNames)
    if (AssetbundleManager::IsLoadedBundle(name) && AssetbundleManager::UseAssetbundle()) return true;
  return false;
}

}  // namespace

void AssetbundleHistoryInfo::RemoveBundles() { RemoveBundles({}); }

// Bundles in `keep` stay both loaded and cached; names are matched without regard to case.
// `CalcCapacity` passes those that remaining entries still list.
void AssetbundleHistoryInfo::RemoveBundles(const std::vector<std::string>& keep) {
  for (const auto& name : bundleNames)
    if (!Contains(keep, name)) RemoveBundle(name, "RemoveAssetBundle : {0}");
}

void AssetbundleHistoryInfo::RemoveCommonBundles() {
  for (const auto& name : commonBundleNames) RemoveBundle(name, "RemoveCommonAssetBundle : {0}");
}

// A file that is already gone counts as removed. The path may come from the stored history, so it
// is checked against the content folders before anything is deleted. A failed delete is logged and
// not thrown, which lets an eviction run carry on with the next entry.
void AssetFileHistoryInfo::RemoveBundles() {
  if (!Engine::Files::FileExists(assetFilePash)) return;
  if (!AssetbundleCapacityManager::IsContentFile(assetFilePash)) {
    Debug::LogErrorFormat("refused to delete a file outside the content folders : {0}", assetFilePash);
    return;
  }
  Debug::LogFormat("RemoveAssetFile : {0}", assetFilePash);
  try {
    Engine::Files::Delete(assetFilePash);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

AssetbundleCapacityManager& AssetbundleCapacityManager::Instance() { return *instance; }

bool AssetbundleCapacityManager::IsContentFile(const std::string& path) {
  std::string root = Engine::Application::PersistentDataPath();
  return ContentNames::IsInside(path, root + "/AssetFiles") ||
         ContentNames::IsInside(path, root + "/AssetData");
}

int AssetbundleCapacityManager::ToMegabytes(int64_t bytes) {
  // nearbyint rounds halves to even in the default rounding mode.
  double megabytes = std::nearbyint(static_cast<double>(bytes) / 1048576.0);
  // A length announced by a server can be anything: past an int it is held at the largest one.
  if (megabytes > std::numeric_limits<int>::max() || megabytes < std::numeric_limits<int>::min()) {
    Engine::Log::Write(
        Engine::LogType::Warning,
        "A bundle size of " + std::to_string(bytes) + " bytes is out of range; it counts as the largest",
        /*force=*/true);
    return megabytes > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return static_cast<int>(megabytes);
}

void AssetbundleCapacityManager::Load() {
  entries_.clear();
  limitSize_ = 0;
  // Set before the file is read, so a missing or unreadable history still leaves a working, empty
  // one. Its limit is 0 until `SetLimitSize` is called.
  loaded_ = true;
  try {
    // The folder passed here already ends in a slash, so the first character of `fileName` is
    // dropped. `Save` joins the whole name to the folder without one.
    auto stored = UtilFileReader::SDCardLoadSerializableFile<AssetbundleHistoryInfoList>(
        std::string(fileName).substr(1), Engine::Application::PersistentDataPath() + "/");
    if (!stored) return;
    limitSize_ = stored->limitSize;
    for (auto& e : stored->assetbundleHistoryInfos) {
      // `Save` writes kind 1 for file entries only; every other value is read as a bundle entry.
      if (e.kind == 1) {
        auto file = std::make_shared<AssetFileHistoryInfo>();
        file->itemName = e.itemName;
        file->assetFilePash = e.assetFilePash;
        file->totalBundleSize = e.totalBundleSize;
        file->isExcept = e.isExcept;
        entries_.push_back(file);
      } else {
        auto item = std::make_shared<AssetbundleHistoryInfo>();
        item->itemName = e.itemName;
        item->bundleNames = e.bundleNames;
        item->commonBundleNames = e.commonBundleNames;
        item->totalBundleSize = e.totalBundleSize;
        item->totalCommonBundleSize = e.totalCommonBundleSize;
        item->isExcept = e.isExcept;
        entries_.push_back(item);
      }
    }
  } catch (const std::exception& e) {
    // A failure partway also drops the entries read so far, so the history is either complete or
    // empty.
    Debug::LogException(e);
    entries_.clear();
    limitSize_ = 0;
  }
}

void AssetbundleCapacityManager::Save() {
  // Without this, saving before `Load` would replace the stored history with an empty one.
  if (!loaded_) return;
  AssetbundleHistoryInfoList stored;
  stored.limitSize = limitSize_;
  for (const auto& entry : entries_) {
    StoredHistoryEntry e;
    if (auto* file = dynamic_cast<AssetFileHistoryInfo*>(entry.get())) {
      e.kind = 1;
      e.itemName = file->itemName;
      e.assetFilePash = file->assetFilePash;
      e.totalBundleSize = file->totalBundleSize;
      e.isExcept = file->isExcept;
    } else if (auto* item = dynamic_cast<AssetbundleHistoryInfo*>(entry.get())) {
      e.itemName = item->itemName;
      e.bundleNames = item->bundleNames;
      e.commonBundleNames = item->commonBundleNames;
      e.totalBundleSize = item->totalBundleSize;
      e.totalCommonBundleSize = item->totalCommonBundleSize;
      e.isExcept = item->isExcept;
    }
    stored.assetbundleHistoryInfos.push_back(std::move(e));
  }
  try {
    // Replaced whole, so that a run killed while saving keeps the history it had.
    Engine::Files::ReplaceAtomically(Engine::Application::PersistentDataPath() + fileName,
                                     Engine::RecordCodec::Encode(stored), /*ownerOnly=*/true);
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

int AssetbundleCapacityManager::LimitSize() const { return loaded_ ? limitSize_ : 0; }

// Lowering the limit evicts at once. Before `Load` the call is ignored, and the limit then comes
// from the stored history.
void AssetbundleCapacityManager::SetLimitSize(int megabytes) {
  if (!loaded_) return;
  limitSize_ = megabytes;
  CalcCapacity();
}

int64_t AssetbundleCapacityManager::TotalAssetSize64() const {
  // Summed wide: a crafted history's sizes would overflow an int.
  int64_t total = 0;
  // Only each entry's `TotalBundleSize` is added; common bundles are left out here, though
  // `GetAssetbundleSize` includes them.
  for (const auto& entry : entries_) total += entry->TotalBundleSize();
  return total;
}

int AssetbundleCapacityManager::TotalAssetSize() const {
  int64_t total = TotalAssetSize64();
  if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min()) {
    Engine::Log::Write(Engine::LogType::Warning,
                       "The download history's total of " + std::to_string(total) + " MB is out of range",
                       /*force=*/true);
    // A total of 3000000000 MB is reported as 2147483647. `CalcCapacity` works with the wide sum
    // and is not affected by this bound.
    return total > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  }
  return static_cast<int>(total);
}

std::shared_ptr<IAssetHistoryInfo> AssetbundleCapacityManager::Find(const std::string& itemName) const {
  // Only the name asked for is lowered, since both `Add` forms store item names in lower case.
  std::string lower = ContentNames::Lower(itemName);
  for (const auto& entry : entries_)
    if (entry->ItemName() == lower) return entry;
  return nullptr;
}

// Keeps one entry for each item name and the list in order of last addition, which is the order of
// eviction. Adding a again to a, b, c gives b, c, a, so a fresh download is the last to go. The
// replaced entry's bundles and files are not touched.
void AssetbundleCapacityManager::Insert(std::shared_ptr<IAssetHistoryInfo> entry) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const auto& e) { return e->ItemName() == entry->ItemName(); });
  if (it != entries_.end()) {
    entries_.erase(it);
  } else {
    Debug::LogFormat("AssetbundleHistoryInfoList::Add : {0}", entry->ItemName());
  }
  entries_.push_back(std::move(entry));
}

void AssetbundleCapacityManager::Add(const std::string& itemName, const std::vector<std::string>& bundleNames,
                                     const std::vector<std::string>& commonBundleNames) {
  if (!loaded_) {
    Debug::LogErrorFormat("the download history is not loaded : {0}", itemName);
    return;
  }
  auto entry = std::make_shared<AssetbundleHistoryInfo>();
  entry->itemName = ContentNames::Lower(itemName);
  entry->bundleNames = bundleNames;
  entry->commonBundleNames = commonBundleNames;
  // The size callbacks hold the entry weakly, because it may be evicted or replaced before an
  // answer comes; a late answer is then dropped. They only store the size and do not run
  // `CalcCapacity` again.
  std::weak_ptr<AssetbundleHistoryInfo> weak = entry;
  if (!bundleNames.empty())
    AssetbundleManager::CheckAllAssetbundleSize(bundleNames, [weak](int64_t bytes) {
      if (auto e = weak.lock()) e->totalBundleSize = ToMegabytes(bytes);
    });
  if (!commonBundleNames.empty())
    AssetbundleManager::CheckAllAssetbundleSize(commonBundleNames, [weak](int64_t bytes) {
      if (auto e = weak.lock()) e->totalCommonBundleSize = ToMegabytes(bytes);
    });
  Insert(entry);
  CalcCapacity();
}

void AssetbundleCapacityManager::Add(const std::string& itemName, const std::string& assetFilePath) {
  if (!loaded_) {
    Debug::LogErrorFormat("the download history is not loaded : {0}", itemName);
    return;
  }
  auto entry = std::make_shared<AssetFileHistoryInfo>();
  entry->itemName = ContentNames::Lower(itemName);
  entry->assetFilePash = assetFilePath;
  // The size is read from disk at once. A file that is missing or can't be measured is logged, and
  // its entry is still added with the size it started with.
  try {
    if (Engine::Files::FileExists(assetFilePath))
      entry->totalBundleSize = ToMegabytes(static_cast<int64_t>(Engine::Files::FileSize(assetFilePath)));
    else
      Debug::LogErrorFormat("not found File : [{0}]", assetFilePath);
  } catch (const std::exception&) {
    Debug::LogErrorFormat("Error new FileInfo : [{0}]", assetFilePath);
  }
  Insert(entry);
  CalcCapacity();
}

// Evicts from the oldest entry on until the total fits. With sizes 40, 30 and 50 and a limit of
// 60, the total goes from 120 to 80 to 50, and the last entry stays. Entries that are excepted or
// in use are passed over.
void AssetbundleCapacityManager::CalcCapacity() {
  int limit = limitSize_;
  int64_t total = TotalAssetSize64();
  Debug::LogFormat("CalcCapacity : TotalAssetSize[{0}], LimitSize[{1}]", total, limitSize_);
  if (total <= limit) {
    // The callback is copied before the call, so one that replaces or clears the member does not
    // destroy the function it is running in.
    if (auto callback = onCompleteCalcCapactiy) callback();
    return;
  }
  // How many entries list each bundle: an evicted entry deletes only the bundles no other lists.
  std::unordered_map<std::string, int> uses;
  for (const auto& name : BundlesOfEntries()) ++uses[ContentNames::Lower(name)];
  // Never moves back: everything before it was found excepted or in use. After an erase the same
  // index already names the next entry.
  std::size_t from = 0;
  while (total > limit) {
    while (from < entries_.size() && (entries_[from]->IsExcept() || InUse(*entries_[from]))) ++from;
    // All that is left is excepted or in use, so the total may stay above the limit.
    if (from == entries_.size()) break;
    // This copy keeps the entry alive after the erase, since its bundles and size are still
    // needed.
    auto entry = entries_[from];
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(from));
    Debug::LogFormat("AssetbundleHistoryInfoList::Remove : {0}", entry->ItemName());
    if (auto* item = dynamic_cast<AssetbundleHistoryInfo*>(entry.get())) {
      std::vector<std::string> keep;
      // Both lists give back their uses, because one item's common bundle may be another's own. A
      // bundle listed by two entries has a count of 2: evicting the first leaves 1 and the bundle
      // is kept, evicting the second leaves 0.
      for (const auto* list : {&item->bundleNames, &item->commonBundleNames})
        for (const auto& name : *list)
          if (--uses[ContentNames::Lower(name)] > 0) keep.push_back(name);
      item->RemoveBundles(keep);
    } else {
      entry->RemoveBundles();
    }
    total -= entry->TotalBundleSize();
    Debug::LogFormat("CalcCapacity : TotalAssetSize[{0}], LimitSize[{1}]", total, limitSize_);
  }
  if (auto callback = onCompleteCalcCapactiy) callback();
}

// A bundle listed by several entries appears once for each, and `CalcCapacity` relies on these
// repeats for its counts.
std::vector<std::string> AssetbundleCapacityManager::BundlesOfEntries() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_)
    if (auto* item = dynamic_cast<const AssetbundleHistoryInfo*>(entry.get())) {
      names.insert(names.end(), item->bundleNames.begin(), item->bundleNames.end());
      names.insert(names.end(), item->commonBundleNames.begin(), item->commonBundleNames.end());
    }
  return names;
}

int AssetbundleCapacityManager::GetAssetbundleSize(const std::string& itemName) const {
  auto entry = Find(itemName);
  return entry ? entry->TotalBundleSize() + entry->TotalCommonBundleSize() : 0;
}

std::vector<std::string> AssetbundleCapacityManager::GetItemNames() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_) names.push_back(entry->ItemName());
  return names;
}

// The list is a copy but its entries are shared, so a change made to an entry shows in the history
// as well.
std::vector<std::shared_ptr<IAssetHistoryInfo>> AssetbundleCapacityManager::GetHistoryInfos() const {
  return entries_;
}

// Deletes the item's own and common bundles before the entry leaves the list. An unknown name
// returns false and changes nothing.
bool AssetbundleCapacityManager::Remove(const std::string& itemName) {
  auto entry = Find(itemName);
  if (!entry) return false;
  entry->RemoveBundles();
  entry->RemoveCommonBundles();
  std::erase(entries_, entry);
  return true;
}

// Takes a bundle's name out of the history without unloading or deleting the bundle, and tells
// whether any entry listed it. With own bundles a and b and common bundle c, forgetting a measures
// b again. Forgetting b as well drops the whole entry, even though c is still listed.
bool AssetbundleCapacityManager::ForgetBundle(const std::string& bundleName) {
  bool listed = false;
  auto resize = [](const std::shared_ptr<AssetbundleHistoryInfo>& item, bool own) {
    const auto& names = own ? item->bundleNames : item->commonBundleNames;
    int& size = own ? item->totalBundleSize : item->totalCommonBundleSize;
    // With no names left there is nothing to ask the bundle manager, so the size is set to 0
    // directly.
    if (names.empty()) {
      size = 0;
      return;
    }
    std::weak_ptr<AssetbundleHistoryInfo> weak = item;
    AssetbundleManager::CheckAllAssetbundleSize(names, [weak, own](int64_t bytes) {
      if (auto e = weak.lock()) (own ? e->totalBundleSize : e->totalCommonBundleSize) = ToMegabytes(bytes);
    });
  };
  std::string lower = ContentNames::Lower(bundleName);
  auto named = [&lower](const std::string& n) { return ContentNames::Lower(n) == lower; };
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto item = std::dynamic_pointer_cast<AssetbundleHistoryInfo>(*it);
    // A file entry gives a null `item` here, so both results are false and it stays as it is.
    bool own = item && std::erase_if(item->bundleNames, named) > 0;
    bool common = item && std::erase_if(item->commonBundleNames, named) > 0;
    listed = listed || own || common;
    if (own && item->bundleNames.empty()) {
      Debug::LogFormat("AssetbundleHistoryInfoList::Remove : {0}", item->ItemName());
      // `erase` returns the position after the removed entry, so the loop must not advance again.
      it = entries_.erase(it);
      continue;
    }
    if (own) resize(item, true);
    if (common) resize(item, false);
    ++it;
  }
  return listed;
}

// Only the list is emptied: bundles and files stay in place, and the limit and the loaded state
// are kept.
void AssetbundleCapacityManager::Clear() { entries_.clear(); }

}  // namespace AssetBundleManager
