// CRC-32 of 64 B, 4 KB and 100 MB: the utility library's entry point beside zlib's crc32() on
// the same bytes, and beside the byte-wise table loop (one look-up per byte) that the library
// would use without zlib.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <span>
#include <vector>

#include "core/crypto/CRC.h"

namespace {

// The 100 MB are made once, on the first call, and live until the program ends, so the spans
// handed out stay valid. The fixed seed gives the same bytes in each run.
const std::vector<uint8_t>& Data() {
  static const std::vector<uint8_t> data = [] {
    std::vector<uint8_t> bytes(100u << 20);
    std::mt19937_64 rng(1);
    for (size_t i = 0; i < bytes.size(); i += 8) {
      uint64_t v = rng();
      // Low byte first. The size is a multiple of 8, so the last round writes up to index
      // 104,857,599 and stops at the end.
      for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
    }
    return bytes;
  }();
  return data;
}

std::span<const uint8_t> Bytes(const benchmark::State& state) {
  return std::span(Data()).first(static_cast<size_t>(state.range(0)));
}

uint32_t TableCrc(std::span<const uint8_t> data) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t v = i;
      // Each shift folds the constant in when the dropped bit was 1. For i = 128, seven shifts
      // leave 1 and the eighth gives 0xEDB88320.
      for (int k = 0; k < 8; ++k) v = (v >> 1) ^ ((v & 1) ? 0xEDB88320u : 0);
      t[i] = v;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  // The low byte picks the entry and the other 24 bits move down. With no bytes, the two
  // inversions cancel and the result is 0.
  for (uint8_t b : data) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

uint32_t ZlibCrc(std::span<const uint8_t> data) {
  return static_cast<uint32_t>(::crc32(0, data.data(), static_cast<uInt>(data.size())));
}

// Runs before the timed loop, so differing results end the program before a figure is printed for
// that size.
void CheckSame(std::span<const uint8_t> data) {
  uint32_t utils = Utils::CRC::ComputeCRC32(data), zlib = ZlibCrc(data), table = TableCrc(data);
  if (utils != zlib || utils != table) {
    std::fprintf(stderr, "CRC results differ: %08x %08x %08x\n", utils, zlib, table);
    std::abort();
  }
}

void BM_UtilsCRC(benchmark::State& state) {
  auto data = Bytes(state);
  CheckSame(data);
  for (auto _ : state) {
    // Makes the compiler assume the bytes may have changed, so it can't compute one checksum and
    // reuse it for all iterations.
    benchmark::DoNotOptimize(data.data());
    benchmark::DoNotOptimize(Utils::CRC::ComputeCRC32(data));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_ZlibCrc32(benchmark::State& state) {
  auto data = Bytes(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.data());
    benchmark::DoNotOptimize(ZlibCrc(data));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_ByteTableCrc(benchmark::State& state) {
  auto data = Bytes(state);
  for (auto _ : state) {
    benchmark::DoNotOptimize(data.data());
    benchmark::DoNotOptimize(TableCrc(data));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

// The largest size equals the whole of Data(); Bytes() can't serve a larger one.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(64)->Arg(4096)->Arg(100 << 20); }

}  // namespace

BENCHMARK(BM_UtilsCRC)->Apply(Sizes);
BENCHMARK(BM_ZlibCrc32)->Apply(Sizes);
BENCHMARK(BM_ByteTableCrc)->Apply(Sizes);
