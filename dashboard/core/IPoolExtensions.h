#pragma once
// Helpers over pools.
#include <memory>
#include <stack>
#include <vector>

#include "dashboard/core/IPool.h"

namespace VazDashboard {

class IPoolExtensions {
 public:
  // Borrows until `items` holds `count`, or returns its last items until it does.
  template <class T>
  static void Union(IPool<T>& pool, size_t count, std::vector<std::shared_ptr<T>>& items) {
    while (items.size() < count) items.push_back(pool.Borrow());
    while (items.size() > count) {
      pool.Return(items.back());
      items.pop_back();
    }
  }
};

}  // namespace VazDashboard
