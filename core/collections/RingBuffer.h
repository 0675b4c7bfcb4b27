#pragma once
// The growable ring storage behind CircularBuffer<T> and CircularByteBuffer: a first-in-first-out
// queue that also takes and gives whole runs of elements. Element i (0 the oldest) is in slot
// (head + i) % capacity. Every error is raised before anything changes. Not thread-safe.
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

namespace Utils::Collections::Internal {

// `kClearVacated`: slots that fall outside the held range are reset to T{} (so the buffer keeps no
// reference to removed elements); otherwise they keep their old contents.
template <typename T, bool kClearVacated>
class RingBuffer {
 public:
  static constexpr int MinimumGrow = Internal::kMinimumGrow;
  static constexpr int GrowFactor = Internal::kGrowFactor;  // percent
  using Enumerator = RingEnumerator<RingBuffer, T>;

  RingBuffer() = default;
  explicit RingBuffer(int capacity) {
    if (capacity < 0) throw ::Engine::ArgumentOutOfRangeException("capacity", std::to_string(capacity));
    items_.resize(static_cast<size_t>(capacity));
  }

  int Capacity() const { return static_cast<int>(items_.size()); }
  // Reallocates to exactly `value` slots.
  void SetCapacity(int value) {
    if (value < 0) throw ::Engine::ArgumentOutOfRangeException("value", std::to_string(value));
    if (value < size_)
      throw ::Engine::ArgumentException(
          "Destination array was not long enough. Check the destination index, length, and the array's lower "
          "bounds.",
          "destinationArray");
    Reallocate(value);
  }
  int Count() const { return size_; }

  // Element `index` (0 the oldest), read or overwritten in place; does not disturb enumerators.
  T& operator[](int index) { return items_[SlotOf(CheckIndex(index))]; }
  const T& operator[](int index) const { return items_[SlotOf(CheckIndex(index))]; }

  void Clear() {
    Vacate(head_, size_);
    head_ = tail_ = size_ = 0;
    ++version_;
  }

  // Copies all elements, oldest first, into `array` from `arrayIndex` on.
  void CopyTo(std::span<T> array, int arrayIndex) const {
    Internal::CheckCopyTo(array.size(), arrayIndex, size_);
    CopyOut(array.data() + arrayIndex, size_);
  }

  const T& Peek() const {
    CheckNotEmpty();
    return items_[head_];
  }
  // The `count` oldest elements, not removed.
  std::vector<T> Peek(int count) const {
    if (count < 0) throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
    if (count > size_) throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
    std::vector<T> result(static_cast<size_t>(count));
    CopyOut(result.data(), count);
    return result;
  }
  void Peek(std::span<T> dst, int offset, int count) const {
    CheckDestination(dst, offset, count);
    CopyOut(dst.data() + offset, count);
  }

  T Get() {
    CheckNotEmpty();
    T item = std::move(items_[head_]);
    Drop(1);
    return item;
  }
  std::vector<T> Get(int count) {
    std::vector<T> result = Peek(count);
    if (count > 0) Drop(count);
    return result;
  }
  void Get(std::span<T> dst, int offset, int count) {
    Peek(dst, offset, count);
    Drop(count);
  }

  void Put(const T& item) {
    if (size_ == Capacity()) Reallocate(Internal::GrownCapacity(Capacity()));
    items_[tail_] = item;
    tail_ = Advance(tail_, 1);
    ++size_;
    ++version_;
  }
  // All of `src`; an empty `src` is refused ("offset"), as the ranged form does.
  void Put(std::span<const T> src) { Put(src, 0, static_cast<int>(src.size())); }
  void Put(std::span<const T> src, int offset, int count) {
    if (offset < 0 || static_cast<size_t>(offset) >= src.size())
      throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
    if (static_cast<int64_t>(offset) + count > static_cast<int64_t>(src.size()))
      throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
    if (count < 0)
      throw ::Engine::ArgumentOutOfRangeException("length", std::to_string(count),
                                                  "Non-negative number required.");
    if (static_cast<int64_t>(size_) + count > Capacity())
      Reallocate(Internal::GrownCapacity(Capacity(), size_ + count));
    const T* from = src.data() + offset;
    int first = std::min(count, Capacity() - tail_);
    std::copy(from, from + first, items_.data() + tail_);
    std::copy(from + first, from + count, items_.data());
    tail_ = Advance(tail_, count);
    size_ += count;
    ++version_;
  }

  // Drops the `count` oldest elements.
  void Remove(int count) {
    if (count < 0 || count > size_)
      throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
    Drop(count);
  }

  // Shrinks the storage to Count when Count is below 90 percent of the capacity.
  void TrimExcess() {
    if (Internal::ShouldTrim(size_, Capacity())) Reallocate(size_);
  }

  std::vector<T> ToArray() const {
    std::vector<T> result(static_cast<size_t>(size_));
    CopyOut(result.data(), size_);
    return result;
  }

  Enumerator GetEnumerator() const { return Enumerator(*this); }
  EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator<Enumerator>(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

  bool IsSynchronized() const { return false; }
  std::mutex& SyncRootObject() { return syncRoot_.Get(); }

 protected:
  // Slot of element `index`.
  int SlotOf(int index) const {
    int slot = head_ + index;
    return slot >= Capacity() ? slot - Capacity() : slot;
  }

 private:
  friend Enumerator;
  int EnumerationVersion() const { return version_; }
  const T& ElementAt(int index) const { return items_[SlotOf(index)]; }

  int Advance(int slot, int by) const {
    if (Capacity() == 0) return 0;
    int next = slot + by;
    return next >= Capacity() ? next - Capacity() : next;
  }
  int CheckIndex(int index) const {
    if (index < 0 || index >= size_)
      throw ::Engine::ArgumentOutOfRangeException("index", std::to_string(index));
    return index;
  }
  void CheckNotEmpty() const { Internal::CheckNotEmpty(size_); }
  void CheckDestination(std::span<T> dst, int offset, int count) const {
    if (offset < 0) throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
    if (count < 0 || static_cast<int64_t>(offset) + count > static_cast<int64_t>(dst.size()) || count > size_)
      throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
  }

  // The `count` oldest elements into `to`: at most two contiguous runs.
  void CopyOut(T* to, int count) const {
    int first = std::min(count, Capacity() - head_);
    std::copy(items_.data() + head_, items_.data() + head_ + first, to);
    std::copy(items_.data(), items_.data() + (count - first), to + first);
  }
  void Vacate(int from, int count) {
    if constexpr (kClearVacated) {
      int first = std::min(count, Capacity() - from);
      std::fill(items_.data() + from, items_.data() + from + first, T{});
      std::fill(items_.data(), items_.data() + (count - first), T{});
    }
  }
  void Drop(int count) {
    Vacate(head_, count);
    head_ = Advance(head_, count);
    size_ -= count;
    ++version_;
  }
  void Reallocate(int capacity) {
    std::vector<T> storage(static_cast<size_t>(capacity));
    CopyOut(storage.data(), size_);
    items_.swap(storage);
    head_ = 0;
    tail_ = size_ == capacity ? 0 : size_;
    ++version_;
  }

  std::vector<T> items_;
  int head_ = 0;
  int tail_ = 0;
  int size_ = 0;
  int version_ = 0;
  SyncRoot syncRoot_;
};

}  // namespace Utils::Collections::Internal
