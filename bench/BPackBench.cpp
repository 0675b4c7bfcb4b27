// BPack writing and reading of 10^6 int32 values and 10^5 small records, beside memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/bpack/BPack.h"

namespace {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  float weight = 0;
  std::string label;
  bool active = false;
  VESK_RECORD(Point, x, y, weight, label, active)
};

const std::vector<int32_t>& Ints() {
  static std::vector<int32_t> v = [] {
    std::vector<int32_t> out(1000000);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int32_t>(i * 2654435761u);
    return out;
  }();
  return v;
}

const std::vector<Point>& Points() {
  static std::vector<Point> v = [] {
    std::vector<Point> out(100000);
    for (std::size_t i = 0; i < out.size(); ++i)
      out[i] = Point{static_cast<int32_t>(i), static_cast<int32_t>(i * 3), i * 0.5f,
                     std::string("p").append(std::to_string(i % 100)), i % 2 == 0};
    return out;
  }();
  return v;
}

template <class T>
void Write(benchmark::State& state, const T& value, bool packed) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto data = Utils::BPack::Serialize(value, nullptr, packed);
    bytes = data.size();
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["data_bytes"] = static_cast<double>(bytes);
}

template <class T>
void Read(benchmark::State& state, const T& value, bool packed) {
  auto data = Utils::BPack::Serialize(value, nullptr, packed);
  for (auto _ : state) {
    auto back = Utils::BPack::Deserialize<T>(data);
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_BPackWriteInts(benchmark::State& s) { Write(s, Ints(), false); }
void BM_BPackWriteIntsPacked(benchmark::State& s) { Write(s, Ints(), true); }
void BM_BPackReadInts(benchmark::State& s) { Read(s, Ints(), false); }
void BM_BPackReadIntsPacked(benchmark::State& s) { Read(s, Ints(), true); }
void BM_BPackWriteRecords(benchmark::State& s) { Write(s, Points(), true); }
void BM_BPackReadRecords(benchmark::State& s) { Read(s, Points(), true); }

void BM_MemcpyInts(benchmark::State& state) {
  std::vector<uint8_t> out(Ints().size() * 4);
  for (auto _ : state) {
    std::memcpy(out.data(), Ints().data(), out.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

void BM_MemcpyRecordBytes(benchmark::State& state) {
  auto data = Utils::BPack::Serialize(Points());
  std::vector<uint8_t> out(data.size());
  for (auto _ : state) {
    std::memcpy(out.data(), data.data(), out.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}

}  // namespace

BENCHMARK(BM_BPackWriteInts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BPackWriteIntsPacked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BPackReadInts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BPackReadIntsPacked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyInts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BPackWriteRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BPackReadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyRecordBytes)->Unit(benchmark::kMillisecond);
