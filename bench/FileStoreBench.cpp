// The local file store with 1,000 entries of 4 KB compressible text and 100 of 100 KB: a whole
// save (set every entry, then Save, which deflates at level 9, writes, flushes and renames), and
// an opening with a cold read of every entry. Beside them, what a program would do with zlib
// alone: deflate of every entry at level 9 plus one write of it all (with its flush), and inflate
// of the very bytes the store holds into buffers of the known sizes, kept until all are read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/storage/LocalFileStorage.h"

namespace {

namespace fs = std::filesystem;
using Utils::IO::LocalFileStorage;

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

// A folder of this process's own, removed with everything in it when the benchmark ends.
struct TempFolder {
  fs::path path;
  explicit TempFolder(const std::string& name)
      : path(fs::temp_directory_path() / ("filestore_bench_" + name + "_" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

void SaveAll(const std::string& path) {
  fs::remove(path);
  LocalFileStorage store(path);
  for (const auto& item : Items()) store.SetByteData(item.key, false, item.data);
  store.Save();
}

void BM_StoreSave(benchmark::State& state) {
  TempFolder folder("save");
  auto path = (folder.path / "save.save").string();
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

std::vector<uint8_t> ZlibDeflate(const std::vector<uint8_t>& data) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(deflateBound(&z, data.size()));
  z.next_in = const_cast<Bytef*>(data.data());
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

void BM_ZlibDeflatePlusOneWrite(benchmark::State& state) {
  TempFolder folder("deflate");
  auto path = (folder.path / "deflate.bin").string();
  for (auto _ : state) {
    std::vector<uint8_t> all;
    for (const auto& item : Items()) {
      auto packed = ZlibDeflate(item.data);
      all.insert(all.end(), packed.begin(), packed.end());
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::write(fd, all.data(), all.size()) != static_cast<ssize_t>(all.size())) state.SkipWithError("write");
    ::fsync(fd);
    ::close(fd);
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_ZlibDeflatePlusOneWrite)->Unit(benchmark::kMillisecond);

// One saved store for the reading benchmarks, made once and removed at exit.
const std::string& SavedStore() {
  static const struct Saved {
    TempFolder folder{"read"};
    std::string path = (folder.path / "read.save").string();
    Saved() { SaveAll(path); }
  } saved;
  return saved.path;
}

void BM_StoreOpenAndColdRead(benchmark::State& state) {
  const auto& path = SavedStore();
  for (auto _ : state) {
    LocalFileStorage store(path);
    for (const auto& item : Items()) benchmark::DoNotOptimize(store.GetByteData(item.key));
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_StoreOpenAndColdRead)->Unit(benchmark::kMillisecond);

// The store's compressed entries, as bytes in memory, with their sizes.
struct Packed {
  std::vector<uint8_t> bytes;
  size_t size;
};

std::vector<Packed> StoredEntries(const std::string& path) {
  std::vector<Packed> out;
  std::vector<std::pair<int64_t, int>> places;
  {
    LocalFileStorage store(path);
    for (const auto& item : Items()) {
      auto entry = std::dynamic_pointer_cast<LocalFileStorage::Entry>(store.GetEntry(item.key));
      places.emplace_back(entry->Offset(), entry->SizeOnDisk());
      out.push_back({{}, static_cast<size_t>(entry->Size())});
    }
  }
  std::ifstream file(path, std::ios::binary);
  for (size_t i = 0; i < places.size(); ++i) {
    out[i].bytes.resize(static_cast<size_t>(places[i].second));
    file.seekg(places[i].first);
    file.read(reinterpret_cast<char*>(out[i].bytes.data()), places[i].second);
  }
  return out;
}

void BM_ZlibInflateSameBytes(benchmark::State& state) {
  auto entries = StoredEntries(SavedStore());
  for (auto _ : state) {
    // Every entry is kept until all are read, as the store keeps what it has read.
    std::vector<std::vector<uint8_t>> read;
    read.reserve(entries.size());
    for (const auto& entry : entries) {
      auto& plain = read.emplace_back(entry.size);
      z_stream z{};
      inflateInit2(&z, -15);
      z.next_in = const_cast<Bytef*>(entry.bytes.data());
      z.avail_in = static_cast<uInt>(entry.bytes.size());
      z.next_out = plain.data();
      z.avail_out = static_cast<uInt>(plain.size());
      if (inflate(&z, Z_FINISH) != Z_STREAM_END) state.SkipWithError("inflate");
      inflateEnd(&z);
      benchmark::DoNotOptimize(plain.data());
    }
  }
  state.SetBytesProcessed(state.iterations() * TotalBytes());
}
BENCHMARK(BM_ZlibInflateSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
