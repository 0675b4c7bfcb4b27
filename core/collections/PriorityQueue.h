#pragma once
// A queue whose elements carry an integer priority: the highest priority leaves first, equal
// priorities leave in the order they came. Kept sorted in a ring array and filled by shifting, so
// elements that arrive roughly in priority order enqueue in constant time. Not thread-safe.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/collections/RingEnumerator.h"
#include "core/collections/RingRules.h"
#include "core/collections/SyncRoot.h"
#include "platform/runtime/Errors.h"

namespace Utils::Collections {

template <typename T>
class PriorityQueue final {
 public:
  struct Item {
    int priority = 0;
    T item{};
  };

  static constexpr int MinimumGrow = Internal::kMinimumGrow;
  static constexpr int GrowFactor = Internal::kGrowFactor;  // percent
  using Enumerator = RingEnumerator<PriorityQueue, T>;

  PriorityQueue() = default;
  explicit PriorityQueue(int capacity) {
    if (capacity < 0) throw ::Engine::ArgumentOutOfRangeException("capacity", std::to_string(capacity));
    items_.resize(static_cast<size_t>(capacity));
  }

  int Count() const { return size_; }
  int Capacity() const { return static_cast<int>(items_.size()); }

  // Places the element behind every element of equal or higher priority.
  void Enqueue(const T& item, int priority) {
    if (size_ == Capacity()) Reallocate(Internal::GrownCapacity(Capacity()));
    Item record{priority, item};
    if (size_ == 0 || items_[Back(tail_)].priority >= priority) {
      items_[tail_] = std::move(record);
      tail_ = Forward(tail_);
    } else if (items_[head_].priority < priority) {
      head_ = Back(head_);
      items_[head_] = std::move(record);
    } else {
      int position = 0;
      while (items_[SlotOf(position)].priority >= priority) ++position;
      // Shift positions [position, size) one slot towards the tail, the last one first.
      for (int slot = tail_, stop = SlotOf(position); slot != stop;) {
        int previous = Back(slot);
        items_[slot] = std::move(items_[previous]);
        slot = previous;
      }
      items_[SlotOf(position)] = std::move(record);
      tail_ = Forward(tail_);
    }
    ++size_;
    ++version_;
  }

  const T& Peek() const {
    CheckNotEmpty();
    return items_[head_].item;
  }

  T Dequeue() {
    CheckNotEmpty();
    T item = std::move(items_[head_].item);
    items_[head_] = Item{};
    head_ = Forward(head_);
    --size_;
    ++version_;
    return item;
  }

  bool Contains(const T& item) const requires std::equality_comparable<T> {
    for (int i = 0; i < size_; ++i)
      if (items_[SlotOf(i)].item == item) return true;
    return false;
  }

  void Clear() {
    for (int i = 0; i < size_; ++i) items_[SlotOf(i)] = Item{};
    head_ = tail_ = size_ = 0;
    ++version_;
  }

  // The elements, without their priorities, in queue order into `array` from `arrayIndex` on.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    Internal::CheckCopyTo(array.size(), arrayIndex, size_);
    for (int i = 0; i < size_; ++i) array[static_cast<size_t>(arrayIndex + i)] = items_[SlotOf(i)].item;
  }

  std::vector<T> ToArray() const {
    std::vector<T> result(static_cast<size_t>(size_));
    CopyTo(result, 0);
    return result;
  }

  // Reallocates to exactly Count when Count is below 90 percent of the capacity.
  void TrimExcess() {
    if (Internal::ShouldTrim(size_, Capacity())) Reallocate(size_);
  }

  Enumerator GetEnumerator() const { return Enumerator(*this); }
  EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator<Enumerator>(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

  bool IsSynchronized() const { return false; }
  std::mutex& SyncRootObject() { return syncRoot_.Get(); }

 private:
  friend Enumerator;
  int EnumerationVersion() const { return version_; }
  const T& ElementAt(int index) const { return items_[SlotOf(index)].item; }

  int SlotOf(int position) const {
    int slot = head_ + position;
    return slot >= Capacity() ? slot - Capacity() : slot;
  }
  int Forward(int slot) const { return slot + 1 == Capacity() ? 0 : slot + 1; }
  int Back(int slot) const { return slot == 0 ? Capacity() - 1 : slot - 1; }
  void CheckNotEmpty() const { Internal::CheckNotEmpty(size_); }
  void Reallocate(int capacity) {
    std::vector<Item> storage(static_cast<size_t>(capacity));
    for (int i = 0; i < size_; ++i) storage[static_cast<size_t>(i)] = std::move(items_[SlotOf(i)]);
    items_.swap(storage);
    head_ = 0;
    tail_ = size_ == capacity ? 0 : size_;
    ++version_;
  }

  std::vector<Item> items_;
  int head_ = 0;
  int tail_ = 0;
  int size_ = 0;
  int version_ = 0;
  SyncRoot syncRoot_;
};

}  // namespace Utils::Collections
