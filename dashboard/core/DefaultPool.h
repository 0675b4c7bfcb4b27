#pragma once
// Pools of presenters, so that lists re-render without making and destroying objects: a returned
// item is hidden and kept; a borrowed one is the last returned, shown again, or a new one.
//
//   Union(pool, rows.size(), items);  // grow from the pool or give the surplus back
//   for (size_t i = 0; i < rows.size(); ++i) items[i]->Bind(rows[i]);
#include <functional>
#include <memory>
#include <stack>
#include <typeinfo>
#include <utility>
#include <vector>

#include "dashboard/core/DefaultDependencyResolver.h"
#include "dashboard/core/IPresenter.h"

namespace VazDashboard {

class IPresenterPool {
 public:
  virtual ~IPresenterPool() = default;
  virtual std::shared_ptr<IPresenter> BorrowPresenter() = 0;
  // An item of another class than the pool's is an invalid cast.
  virtual void ReturnPresenter(const std::shared_ptr<IPresenter>& item) = 0;
};

template <class T>
class IPool : public IPresenterPool {
 public:
  virtual std::shared_ptr<T> Borrow() = 0;
  virtual void Return(const std::shared_ptr<T>& item) = 0;

  std::shared_ptr<IPresenter> BorrowPresenter() override { return Borrow(); }
  void ReturnPresenter(const std::shared_ptr<IPresenter>& item) override {
    auto typed = std::dynamic_pointer_cast<T>(item);
    if (!typed && item)
      throw Ioc::InvalidCastException(std::string("Unable to cast the presenter to type '") +
                                      typeid(T).name() + "'.");
    Return(typed);
  }
};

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

class IReadOnlyListExtensions {
 public:
  // The index of the first item the predicate holds for, or -1.
  template <class List, class P>
  static int FindIndex(const List& items, P predicate) {
    int index = 0;
    for (const auto& item : items) {
      if (predicate(item)) return index;
      ++index;
    }
    return -1;
  }
};

}  // namespace VazDashboard
