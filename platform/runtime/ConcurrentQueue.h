#pragma once
// A thread-safe FIFO queue, as .NET's ConcurrentQueue.
#include <deque>
#include <mutex>
#include <optional>

namespace Engine {

template <class T>
class ConcurrentQueue {
 public:
  void Enqueue(T item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  bool TryDequeue(T& item) {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return false;
    item = std::move(items_.front());
    items_.pop_front();
    return true;
  }
  std::optional<T> TryDequeue() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    std::optional<T> item(std::move(items_.front()));
    items_.pop_front();
    return item;
  }
  bool TryPeek(T& item) const {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return false;
    item = items_.front();
    return true;
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }
  bool IsEmpty() const { return Count() == 0; }
  void Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::deque<T> items_;
};

}  // namespace Engine
