#pragma once
// A cache made of several caches: a read takes the first that holds the key, a write goes to all.
#include <memory>
#include <vector>

#include "dashboard/data/storage/ICache.h"

namespace VazDashboard::Services {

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
