#include "core/collections/CircularByteBuffer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Utils::Collections {
namespace {

// Bytes 0, 1, 2, ... (mod 256) streamed through in chunks of varying size come out unchanged.
TEST(CircularByteBufferTest, StreamsChunksThroughUnchanged) {
  CircularByteBuffer buffer;
  std::vector<uint8_t> source(100000);
  std::iota(source.begin(), source.end(), uint8_t{0});
  std::vector<uint8_t> sink;
  std::vector<uint8_t> chunk(4096);
  size_t written = 0;
  int step = 0;
  while (written < source.size() || buffer.Count() > 0) {
    int putSize = static_cast<int>(std::min<size_t>(1 + (step * 37) % 700, source.size() - written));
    if (putSize > 0) {
      buffer.Put(std::span<const uint8_t>(source), static_cast<int>(written), putSize);
      written += static_cast<size_t>(putSize);
    }
    int getSize = std::min(buffer.Count(), 1 + (step * 53) % 600);
    buffer.Get(std::span<uint8_t>(chunk), 0, getSize);
    sink.insert(sink.end(), chunk.begin(), chunk.begin() + getSize);
    ++step;
  }
  EXPECT_EQ(sink, source);
}

TEST(CircularByteBufferTest, VacatedSlotsKeepTheirBytesButAreNotHeld) {
  CircularByteBuffer buffer(4);
  const uint8_t bytes[] = {9, 8, 7};
  buffer.Put(std::span<const uint8_t>(bytes));
  EXPECT_EQ(buffer.Get(), 9);
  buffer.Clear();
  EXPECT_EQ(buffer.Count(), 0);
  EXPECT_EQ(buffer.Capacity(), 4);
  EXPECT_THROW(buffer.Peek(), ::Engine::InvalidOperationException);
  buffer.Put(1);
  EXPECT_EQ(buffer.ToArray(), (std::vector<uint8_t>{1}));
}

}  // namespace
}  // namespace Utils::Collections
