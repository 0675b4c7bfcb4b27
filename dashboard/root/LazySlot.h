#pragma once
// One object of the composition root, made by its factory on first use and then returned for the
// root's lifetime. A factory runs at most once; its error is kept and raised on every later use.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace VazDashboard::Ioc {

template <class T>
class LazySlot {
 public:
  LazySlot() = default;
  explicit LazySlot(std::function<std::shared_ptr<T>()> factory) : factory(std::move(factory)) {}

  // Gives a slot made without one its factory; before any use.
  void Bind(std::function<std::shared_ptr<T>()> made) {
    std::lock_guard lock(mutex);
    factory = std::move(made);
  }

  const std::shared_ptr<T>& Get() {
    std::lock_guard lock(mutex);
    if (!made) {
      made = true;
      try {
        value = factory();
      } catch (...) {
        error = std::current_exception();
      }
      factory = nullptr;
    }
    if (error) std::rethrow_exception(error);
    return value;
  }
  bool IsValueCreated() const {
    std::lock_guard lock(mutex);
    return made;
  }

 private:
  mutable std::mutex mutex;
  std::function<std::shared_ptr<T>()> factory;
  std::shared_ptr<T> value;
  std::exception_ptr error;
  bool made = false;
};

}  // namespace VazDashboard::Ioc
