#pragma once
// The rules the ring-shaped collections (circular buffers, priority queue) share: how they grow
// and trim, and the checks and messages of their common operations.
#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/runtime/Errors.h"

namespace Utils::Collections::Internal {

constexpr int kMinimumGrow = 4;
constexpr int kGrowFactor = 200;  // percent

// The capacity after growing a full ring: doubled, and at least 4 more; at least `needed`.
inline int GrownCapacity(int capacity, int needed = 0) {
  return std::max({capacity * kGrowFactor / 100, capacity + kMinimumGrow, needed});
}

// TrimExcess shrinks to the count only below 90 percent of the capacity.
inline bool ShouldTrim(int count, int capacity) {
  return count < static_cast<int>(static_cast<double>(capacity) * 0.9);
}

inline void CheckNotEmpty(int count) {
  if (count == 0) throw ::Engine::InvalidOperationException("The queue is empty.");
}

// CopyTo into an array of `length` from `arrayIndex` on, of `count` elements.
inline void CheckCopyTo(size_t length, int arrayIndex, int count) {
  if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) > length)
    throw ::Engine::ArgumentOutOfRangeException("arrayIndex", std::to_string(arrayIndex));
  if (length - static_cast<size_t>(arrayIndex) < static_cast<size_t>(count))
    throw ::Engine::ArgumentException(
        "The array doesn't hold enough length to fit the content of this queue.", "array");
}

}  // namespace Utils::Collections::Internal
