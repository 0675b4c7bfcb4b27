#pragma once
// A pool that makes a new presenter on each borrow and destroys it on return, for items not worth
// keeping.
#include <functional>
#include <memory>
#include <stack>
#include <utility>

#include "dashboard/core/IPool.h"

namespace VazDashboard {

// For items not worth keeping: a new one each borrow, destroyed on return.
template <class T>
class CreateAndDestroyPool : public IPool<T> {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;
  explicit CreateAndDestroyPool(Factory factory) : factory(std::move(factory)) {}
  std::shared_ptr<T> Borrow() override { return factory(); }
  void Return(const std::shared_ptr<T>& item) override { item->Destroy(); }

 private:
  Factory factory;
};

}  // namespace VazDashboard
