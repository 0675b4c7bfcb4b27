// Byte ring buffer throughput: 10^7 bytes put and got in chunks of 1 to 4096 bytes, beside a plain
// memcpy of the same bytes in the same chunks.
#include <benchmark/benchmark.h>

#include <cstring>
#include <numeric>
#include <vector>

#include "core/collections/CircularByteBuffer.h"

namespace {

constexpr size_t kTotalBytes = 10'000'000;

// Chunk sizes cycling through 1..4096 in a scattered order, covering kTotalBytes exactly.
std::vector<int> ChunkSizes() {
  std::vector<int> sizes;
  size_t total = 0;
  for (size_t i = 0; total < kTotalBytes; ++i) {
    int size = static_cast<int>((i * 2657) % 4096) + 1;
    size = static_cast<int>(std::min<size_t>(static_cast<size_t>(size), kTotalBytes - total));
    sizes.push_back(size);
    total += static_cast<size_t>(size);
  }
  return sizes;
}

std::vector<uint8_t> Source() {
  std::vector<uint8_t> bytes(kTotalBytes);
  std::iota(bytes.begin(), bytes.end(), uint8_t{0});
  return bytes;
}

void BM_RingBufferPutGet(benchmark::State& state) {
  const auto sizes = ChunkSizes();
  const auto source = Source();
  std::vector<uint8_t> sink(kTotalBytes);
  Utils::Collections::CircularByteBuffer buffer(8192);
  // Keep some bytes held so that runs wrap around the end of the storage.
  std::vector<uint8_t> lead(3000, 1);
  buffer.Put(std::span<const uint8_t>(lead));
  for (auto _ : state) {
    int offset = 0;
    for (int size : sizes) {
      buffer.Put(std::span<const uint8_t>(source), offset, size);
      buffer.Get(std::span<uint8_t>(sink), offset, size);
      offset += size;
    }
    benchmark::DoNotOptimize(sink.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTotalBytes));
  state.counters["chunks"] = static_cast<double>(sizes.size());
}
BENCHMARK(BM_RingBufferPutGet)->Unit(benchmark::kMillisecond);

void BM_MemcpySameChunks(benchmark::State& state) {
  const auto sizes = ChunkSizes();
  const auto source = Source();
  std::vector<uint8_t> sink(kTotalBytes);
  for (auto _ : state) {
    size_t offset = 0;
    for (int size : sizes) {
      std::memcpy(sink.data() + offset, source.data() + offset, static_cast<size_t>(size));
      offset += static_cast<size_t>(size);
    }
    benchmark::DoNotOptimize(sink.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTotalBytes));
}
BENCHMARK(BM_MemcpySameChunks)->Unit(benchmark::kMillisecond);

}  // namespace
