#pragma once
// Caches of the dashboard's data layer: in memory, in a keyed store (entries as compact JSON under
// the key's text form) and a composite that asks several in order.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/storage/IStorage.h"
#include "dashboard/data/ICache.h"

namespace VazDashboard::Services {

// The text form of a cache key: its ToString() when it has one, else the text itself or the number.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (requires { key.ToString(); })
    return key.ToString();
  else if constexpr (std::is_convertible_v<const K&, std::string>)
    return std::string(key);
  else
    return std::to_string(key);
}

template <class K, class V>
class MemoryCache : public ICache<K, V> {
 public:
  explicit MemoryCache(std::map<K, V> items = {}) : items(std::move(items)) {}
  // A missing key is std::out_of_range, the dictionary's key-not-found error.
  V Get(const K& id) override { return items.at(id); }
  void Set(const K& id, const V& item) override { items[id] = item; }
  void Remove(const K& id) override { items.erase(id); }
  void Save() override {}
  bool TryGetValue(const K& id, V& item) override {
    auto found = items.find(id);
    if (found == items.end()) return false;
    item = found->second;
    return true;
  }

 private:
  std::map<K, V> items;
};

template <class K, class V>
class PersistentCache : public ICache<K, V> {
 public:
  explicit PersistentCache(std::shared_ptr<Utils::IO::IStorage> storage) : storage(std::move(storage)) {}
  // A missing entry gives the empty value.
  V Get(const K& id) override { return storage->GetData<V>(KeyText(id)); }
  // Kept in the store's memory until Save.
  void Set(const K& id, const V& item) override { storage->SetData(KeyText(id), false, item); }
  void Remove(const K& id) override { storage->RemoveKey(KeyText(id)); }
  void Save() override { storage->Save(); }
  bool TryGetValue(const K& id, V& item) override { return storage->TryGetData(KeyText(id), item); }

 private:
  std::shared_ptr<Utils::IO::IStorage> storage;
};

template <class K, class V>
class CompositeCache : public ICache<K, V> {
 public:
  explicit CompositeCache(std::vector<std::shared_ptr<ICache<K, V>>> caches) : caches(std::move(caches)) {}
  // The first cache that has it; earlier caches are not filled from a later hit.
  bool TryGetValue(const K& id, V& item) override {
    for (auto& cache : caches)
      if (cache->TryGetValue(id, item)) return true;
    item = V{};
    return false;
  }
  V Get(const K& id) override {
    V item{};
    TryGetValue(id, item);
    return item;
  }
  void Set(const K& id, const V& item) override {
    for (auto& cache : caches) cache->Set(id, item);
  }
  void Remove(const K& id) override {
    for (auto& cache : caches) cache->Remove(id);
  }
  void Save() override {
    for (auto& cache : caches) cache->Save();
  }

 private:
  std::vector<std::shared_ptr<ICache<K, V>>> caches;
};

}  // namespace VazDashboard::Services
