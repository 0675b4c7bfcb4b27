#pragma once
// Pools of presenters, so that lists re-render without making and destroying objects: a returned
// item is hidden and kept; a borrowed one is the last returned, shown again, or a new one.
//
//   Union(pool, rows.size(), items);  // grow from the pool or give the surplus back
//   for (size_t i = 0; i < rows.size(); ++i) items[i]->Bind(rows[i]);
#include <functional>
#include <memory>
#include <stack>
#include <utility>

#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/IPresenter.h"

namespace VazDashboard {

template <class T>
class DefaultPool : public IPool<T> {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;
  explicit DefaultPool(Factory factory, std::stack<std::shared_ptr<T>> stack = {})
      : factory(std::move(factory)), stack(std::move(stack)) {}

  // A new item as the factory made it, or the last returned one, shown.
  std::shared_ptr<T> Borrow() override {
    if (stack.empty()) return factory();
    auto item = stack.top();
    stack.pop();
    item->Show();
    return item;
  }
  void Return(const std::shared_ptr<T>& item) override {
    item->Hide();
    stack.push(item);
  }

 private:
  Factory factory;
  std::stack<std::shared_ptr<T>> stack;
};

}  // namespace VazDashboard
