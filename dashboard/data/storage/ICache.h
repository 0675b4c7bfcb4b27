#pragma once
// A cache of the dashboard's data layer by key; the kept kinds (in memory, in a keyed store, a
// composite) are in MemoryCache.h, PersistentCache.h and CompositeCache.h.

namespace VazDashboard::Services {

template <class K, class V>
class ICache {
 public:
  virtual ~ICache() = default;
  virtual V Get(const K& id) = 0;
  virtual void Set(const K& id, const V& item) = 0;
  virtual void Remove(const K& id) = 0;
  virtual void Save() = 0;
  virtual bool TryGetValue(const K& id, V& item) = 0;
};

}  // namespace VazDashboard::Services
