#pragma once
// A growable first-in-first-out ring buffer of bytes, for stream-like producers and consumers.
// Runs move as block copies; vacated slots keep their old bytes. Not thread-safe.
#include <cstdint>

#include "core/collections/RingBuffer.h"

namespace Utils::Collections {

class CircularByteBuffer final : public Internal::RingBuffer<uint8_t, false> {
 public:
  using RingBuffer::RingBuffer;
};

}  // namespace Utils::Collections
