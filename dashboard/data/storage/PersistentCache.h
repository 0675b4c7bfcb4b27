#pragma once
// A cache kept in a store file, such as the handwriting scores kept for offline use.
#include <memory>

#include "core/storage/IStorage.h"
#include "dashboard/data/storage/ICache.h"
#include "dashboard/data/storage/MemoryCache.h"

namespace VazDashboard::Services {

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

}  // namespace VazDashboard::Services
