#pragma once
// A growable first-in-first-out ring buffer of any element type. Puts and gets single elements or
// whole runs; grows by doubling (at least by 4) and shrinks only on TrimExcess or a smaller
// Capacity. Removed elements are reset to T{} at once. Not thread-safe.
#include <concepts>

#include "core/collections/RingBuffer.h"

namespace Utils::Collections {

template <typename T>
class CircularBuffer final : public Internal::RingBuffer<T, true> {
  using Base = Internal::RingBuffer<T, true>;

 public:
  using Base::Base;

  bool Contains(const T& item) const requires std::equality_comparable<T> { return IndexOf(item) >= 0; }
  // Position of the oldest element equal to `item`, or -1.
  int IndexOf(const T& item) const requires std::equality_comparable<T> {
    for (int i = 0; i < this->Count(); ++i)
      if ((*this)[i] == item) return i;
    return -1;
  }
};

}  // namespace Utils::Collections
