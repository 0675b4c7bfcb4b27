// The local file store with 1,000 entries of 4 KB compressible text and 100 of 100 KB: a whole
// save (set every entry, then Save, which deflates at level 9, writes, flushes and renames), an
// opening with a cold read of every entry, and, as the baselines, zlib deflate of the same data
// plus one file write (with its flush), and inflate of it alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/compression/Deflate.h"
#include "core/storage/LocalFileStorage.h"

namespace {

namespace fs = std::filesystem;
using Utils::IO::LocalFileStorage;
using Deflate = Utils::IO::Compression::Deflate;

struct Item {
  std::string key;
  std::vector<uint8_t> data;
};

std::vector<uint8_t> Text(size_t size, int seed) {
  static const char* words[] = {"apple",  "banana", "cat",  "dog",   "elephant", "fish", "grape",  "house",
                                "island", "jump",   "kite", "lemon", "moon",     "nest", "orange", "pencil"};
  std::string s;
  unsigned x = static_cast<unsigned>(seed) * 2654435761u + 1;
  while (s.size() < size) {
    x = x * 1103515245u + 12345u;
    s += words[(x >> 16) % 16];
    s += (x & 0x100) ? ", " : " ";
  }
  s.resize(size);
  return {s.begin(), s.end()};
}

const std::vector<Item>& Items() {
  static const std::vector<Item> items = [] {
    std::vector<Item> v;
    for (int i = 0; i < 1000; ++i) v.push_back({"small/" + std::to_string(i), Text(4096, i)});
    for (int i = 0; i < 100; ++i) v.push_back({"large/" + std::to_string(i), Text(100 * 1024, 5000 + i)});
    return v;
  }();
  return items;
}

int64_t TotalBytes() {
  int64_t n = 0;
  for (const auto& item : Items()) n += static_cast<int64_t>(item.data.size());
  return n;
}

fs::path Folder() {
  static const fs::path folder = [] {
    auto p = fs::temp_directory_path() / ("filestore_bench_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return folder;
}

void BM_StoreSave(benchmark::State& state) {
  auto path = (Folder() / "save.save").string();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(path);
    LocalFileStorage store(path);
    state.ResumeTiming();
    for (const auto& item : Items()) store.SetByteData(item.key, false, item.data);
    store.Save();
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMillisecond);

void BM_DeflatePlusOneWrite(benchmark::State& state) {
  auto path = (Folder() / "deflate.bin").string();
  for (auto _ : state) {
    std::vector<uint8_t> all;
    for (const auto& item : Items()) {
      auto packed = Deflate::Compress(item.data);
      all.insert(all.end(), packed.begin(), packed.end());
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, all.data(), all.size()) != static_cast<ssize_t>(all.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_DeflatePlusOneWrite)->Unit(benchmark::kMillisecond);

void BM_StoreOpenAndColdRead(benchmark::State& state) {
  auto path = (Folder() / "read.save").string();
  {
    fs::remove(path);
    LocalFileStorage store(path);
    for (const auto& item : Items()) store.SetByteData(item.key, false, item.data);
    store.Save();
  }
  for (auto _ : state) {
    LocalFileStorage store(path);
    for (const auto& item : Items()) benchmark::DoNotOptimize(store.GetByteData(item.key));
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_StoreOpenAndColdRead)->Unit(benchmark::kMillisecond);

void BM_InflateAlone(benchmark::State& state) {
  std::vector<std::vector<uint8_t>> packed;
  for (const auto& item : Items()) packed.push_back(Deflate::Compress(item.data));
  for (auto _ : state)
    for (size_t i = 0; i < packed.size(); ++i)
      benchmark::DoNotOptimize(Deflate::Decompress(packed[i], static_cast<int>(Items()[i].data.size())));
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_InflateAlone)->Unit(benchmark::kMillisecond);

}  // namespace
