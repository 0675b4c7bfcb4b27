// Engine helpers, each beside what a program would do without them: edit distance of word pairs
// (the textbook two-row loop), MD5 of a large file (OpenSSL's digest over the same file read in
// chunks), and stored settings set and got for many keys with the end-of-frame save they cause
// (the preference store alone, without the integrity entries). Files are removed at exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/extensions/CommonExtension.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Runtime.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> WordPairs() {
  // The fixed seed gives both edit-distance benchmarks the same 1,000 pairs.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::vector<std::pair<std::string, std::string>> pairs(1000);
  for (auto& [a, b] : pairs) {
    for (int i = 0; i < 20; ++i) a += static_cast<char>(letter(rng));
    b = a;
    // Six positions are drawn with repeats allowed, and a drawn letter may equal the old one, so a
    // pair is between 0 and 6 edits apart. The length stays 20.
    for (int i = 0; i < 6; ++i) b[rng() % 20] = static_cast<char>(letter(rng));
  }
  return pairs;
}

void BM_EditDistance1000Pairs(benchmark::State& state) {
  auto pairs = WordPairs();
  LevenshteinDistance ld;
  for (auto _ : state)
    for (auto& [a, b] : pairs) benchmark::DoNotOptimize(ld.LD(a, b));
  // The library multiplies the count by the iterations, divides by the time and inverts the
  // result, which gives seconds per pair: a pass of 200 us over 1,000 pairs yields 2e-7, or 200
  // ns.
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(pairs.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditDistance1000Pairs)->Unit(benchmark::kMicrosecond);

int PlainLevenshtein(const std::string& a, const std::string& b) {
  // Before pass i, row holds the distances from the first i - 1 letters of a to each prefix of b;
  // next receives those for i letters. Two rows are enough because a cell depends only on its
  // left, upper and upper-left neighbours.
  std::vector<int> row(b.size() + 1), next(b.size() + 1);
  // Reaching a prefix of j letters from an empty string takes j insertions.
  for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    next[0] = static_cast<int>(i);
    for (size_t j = 1; j <= b.size(); ++j)
      next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    // After the swap the finished row is always in row, so the return works for an empty a too,
    // where the loop never runs and the answer is the length of b. For "cat" and "cut" it is 1.
    std::swap(row, next);
  }
  return row[b.size()];
}

void BM_PlainLoopEditDistance1000Pairs(benchmark::State& state) {
  auto pairs = WordPairs();
  for (auto _ : state)
    for (auto& [a, b] : pairs) benchmark::DoNotOptimize(PlainLevenshtein(a, b));
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(pairs.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopEditDistance1000Pairs)->Unit(benchmark::kMicrosecond);

// 50 MB of random bytes in a file of this process's own, removed at exit.
struct BigFile {
  // The process id keeps two runs at the same time from sharing a file.
  std::string path =
      (fs::temp_directory_path() / ("lumeno_bench_md5_" + std::to_string(::getpid()))).string();
  BigFile() {
    // One random block of 1,048,576 bytes is written 50 times, 52,428,800 bytes in all, which
    // matches the 50LL << 20 reported by both MD5 benchmarks.
    std::vector<char> block(1 << 20);
    std::mt19937 rng(3);
    for (auto& c : block) c = static_cast<char>(rng());
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < 50; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  ~BigFile() { fs::remove(path); }
};

const std::string& BigFilePath() {
  // Created on the first call and shared by both MD5 benchmarks. They call this before their
  // loops, so writing the file is not timed.
  static const BigFile file;
  return file.path;
}

void BM_Md5OfFile50MB(benchmark::State& state) {
  const auto& path = BigFilePath();
  for (auto _ : state) benchmark::DoNotOptimize(CommonExtension::CalculateMD5FromFile(path));
  state.SetBytesProcessed(state.iterations() * (50LL << 20));
}
BENCHMARK(BM_Md5OfFile50MB)->Unit(benchmark::kMillisecond);

void BM_OpenSslMd5OfFile50MB(benchmark::State& state) {
  const auto& path = BigFilePath();
  // With 64 KiB chunks the file takes 800 full reads, and one more that returns 0 and ends the
  // loop.
  std::vector<unsigned char> chunk(1 << 16);
  for (auto _ : state) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    for (ssize_t n; (n = ::read(fd, chunk.data(), chunk.size())) > 0;)
      EVP_DigestUpdate(ctx, chunk.data(), static_cast<size_t>(n));
    // The buffer has room for the largest digest OpenSSL produces; MD5 fills 16 bytes of it.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx, digest, &length);
    EVP_MD_CTX_free(ctx);
    ::close(fd);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * (50LL << 20));
}
BENCHMARK(BM_OpenSslMd5OfFile50MB)->Unit(benchmark::kMillisecond);

// The app's data folder in a folder of this process's own, removed at exit.
struct TempInstall {
  fs::path folder = fs::temp_directory_path() / ("lumeno_bench_prefs_" + std::to_string(::getpid()));
  TempInstall() {
    Engine::ApplicationOptions options;
    options.dataFolder = folder.string();
    Engine::Application::Configure(options);
  }
  ~TempInstall() { fs::remove_all(folder); }
};

// The static object configures the folder on the first call only and keeps it until exit, so later
// runs and the other settings benchmark use the same one.
void ConfigureTempInstall() { static const TempInstall install; }

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < 10000; ++i) keys.push_back("bench_key_" + std::to_string(i));
  return keys;
}

// One frame's worth of changes and reads, then the frame's end, which writes the changed store.
void SetGetAndEndFrame(benchmark::State& state, auto&& set, auto&& get) {
  // Must come before DeleteAll, so that the settings being cleared are those in the temporary
  // folder.
  ConfigureTempInstall();
  Engine::Preferences::DeleteAll();
  // Ends a frame before the timing starts, so the clearing is not left for the first measured
  // frame.
  Engine::Runtime::Step(1.0f / 60);
  auto keys = Keys();
  int round = 0;
  for (auto _ : state) {
    // Alternates between 1 and 0, so each set stores a value different from the last pass and the
    // store really changes before the frame ends.
    std::string suffix = std::to_string(++round % 2);
    for (auto& key : keys) set(key, key + suffix);
    for (auto& key : keys) benchmark::DoNotOptimize(get(key));
    Engine::Runtime::Step(1.0f / 60);
  }
  if (!fs::exists(Engine::Preferences::FilePath()))
    state.SkipWithError("the frame did not save the preferences");
  // 10,000 sets and 10,000 gets make 20,000 operations per pass; the cost of the frame's save is
  // spread over them.
  state.counters["ns_per_key"] = benchmark::Counter(
      20000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ConfigPlayerPrefsSetGet10000(benchmark::State& state) {
  SetGetAndEndFrame(
      state,
      [](const std::string& key, const std::string& value) { ConfigPlayerPrefs::setString(key, value); },
      [](const std::string& key) { return ConfigPlayerPrefs::getString(key); });
}
BENCHMARK(BM_ConfigPlayerPrefsSetGet10000)->Unit(benchmark::kMillisecond);

// Uses the same keys, values and frame step as the benchmark above, so the difference between the
// two is what ConfigPlayerPrefs adds.
void BM_PreferencesAloneSetGet10000(benchmark::State& state) {
  SetGetAndEndFrame(
      state,
      [](const std::string& key, const std::string& value) { Engine::Preferences::SetString(key, value); },
      [](const std::string& key) { return Engine::Preferences::GetString(key); });
}
BENCHMARK(BM_PreferencesAloneSetGet10000)->Unit(benchmark::kMillisecond);

}  // namespace
