#pragma once
// The range test shared by every ranged byte operation of the utility library: `offset` at least 0
// and below the length, `count` at least 0 and `offset + count` at most the length. An empty array
// is therefore refused even with a count of 0.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/runtime/Errors.h"

namespace Utils::IO {

inline void CheckByteRange(size_t length, int64_t offset, int64_t count) {
  if (offset < 0 || static_cast<uint64_t>(offset) >= length)
    throw ::Engine::ArgumentOutOfRangeException("offset", std::to_string(offset));
  if (count < 0 || static_cast<uint64_t>(count) > length - static_cast<uint64_t>(offset))
    throw ::Engine::ArgumentOutOfRangeException("count", std::to_string(count));
}

// The checked range as a span.
template <typename T>
std::span<T> CheckedRange(std::span<T> data, int64_t offset, int64_t count) {
  CheckByteRange(data.size(), offset, count);
  return data.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
}

inline std::span<const uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace Utils::IO
