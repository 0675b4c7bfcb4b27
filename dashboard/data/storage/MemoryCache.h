#pragma once
// Caches of the dashboard's data layer: in memory, in a keyed store (entries as compact JSON under
// the key's text form) and a composite that asks several in order.
#include <map>
#include <string>
#include <type_traits>

#include "dashboard/data/storage/ICache.h"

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

}  // namespace VazDashboard::Services
