#pragma once
// A FIFO for producers and consumers, as .NET's BlockingCollection over a queue: Take blocks until
// an item comes, adding is completed, or the token is canceled.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Errors.h"

namespace Engine {

template <class T>
class BlockingCollection {
 public:
  // InvalidOperationException once adding is completed.
  void Add(T item) {
    if (!TryAdd(std::move(item)))
      throw InvalidOperationException(
          "The collection has been marked as complete with regards to additions.");
  }
  bool TryAdd(T item) {
    {
      std::lock_guard lock(mutex_);
      if (addingCompleted_) return false;
      items_.push_back(std::move(item));
    }
    changed_.notify_one();
    return true;
  }

  // Blocks for the next item. InvalidOperationException when adding is completed and nothing is
  // left; OperationCanceledException when `token` is canceled first.
  T Take(CancellationToken token = {}) {
    auto item = TakeUntil(token, std::nullopt);
    if (!item) {
      token.ThrowIfCancellationRequested();
      throw InvalidOperationException(
          "The collection argument is empty and has been marked as complete with regards to additions.");
    }
    return std::move(*item);
  }
  // The next item within `timeout`, or nothing on time-out, completion or cancellation.
  std::optional<T> TryTake(std::chrono::milliseconds timeout = std::chrono::milliseconds(0),
                           CancellationToken token = {}) {
    return TakeUntil(token, std::chrono::steady_clock::now() + timeout);
  }

  // No more additions; waiting takers wake once the remaining items are gone.
  void CompleteAdding() {
    {
      std::lock_guard lock(mutex_);
      addingCompleted_ = true;
    }
    changed_.notify_all();
  }
  bool IsAddingCompleted() const {
    std::lock_guard lock(mutex_);
    return addingCompleted_;
  }
  // Adding completed and nothing left.
  bool IsCompleted() const {
    std::lock_guard lock(mutex_);
    return addingCompleted_ && items_.empty();
  }
  size_t Count() const {
    std::lock_guard lock(mutex_);
    return items_.size();
  }

 private:
  std::optional<T> TakeUntil(const CancellationToken& token,
                             std::optional<std::chrono::steady_clock::time_point> deadline) {
    auto wake = token.Register([this] {
      std::lock_guard lock(mutex_);
      changed_.notify_all();
    });
    std::unique_lock lock(mutex_);
    auto ready = [&] { return !items_.empty() || addingCompleted_ || token.IsCancellationRequested(); };
    if (deadline)
      changed_.wait_until(lock, *deadline, ready);
    else
      changed_.wait(lock, ready);
    if (items_.empty() || token.IsCancellationRequested()) return std::nullopt;
    std::optional<T> item(std::move(items_.front()));
    items_.pop_front();
    return item;
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<T> items_;
  bool addingCompleted_ = false;
};

}  // namespace Engine
