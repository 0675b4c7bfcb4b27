// Engine helpers: edit distance of word pairs, MD5 of a large file beside OpenSSL's own digest
// loop, and stored settings set and get of many keys.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/extensions/CommonExtension.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/device/Application.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> WordPairs() {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> letter('a', 'z');
  std::vector<std::pair<std::string, std::string>> pairs(1000);
  for (auto& [a, b] : pairs) {
    for (int i = 0; i < 20; ++i) a += static_cast<char>(letter(rng));
    b = a;
    for (int i = 0; i < 6; ++i) b[rng() % 20] = static_cast<char>(letter(rng));
  }
  return pairs;
}

void BM_EditDistance1000Pairs(benchmark::State& state) {
  auto pairs = WordPairs();
  LevenshteinDistance ld;
  for (auto _ : state)
    for (auto& [a, b] : pairs) benchmark::DoNotOptimize(ld.LD(a, b));
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(pairs.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditDistance1000Pairs)->Unit(benchmark::kMicrosecond);

const std::string& BigFile() {
  static const std::string path = [] {
    auto file = fs::temp_directory_path() / "lumeno_bench_md5.bin";
    std::vector<char> block(1 << 20);
    std::mt19937 rng(3);
    for (auto& c : block) c = static_cast<char>(rng());
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 50; ++i) out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return file.string();
  }();
  return path;
}

void BM_Md5OfFile50MB(benchmark::State& state) {
  const auto& path = BigFile();
  for (auto _ : state) benchmark::DoNotOptimize(CommonExtension::CalculateMD5FromFile(path));
  state.SetBytesProcessed(state.iterations() * (50LL << 20));
}
BENCHMARK(BM_Md5OfFile50MB)->Unit(benchmark::kMillisecond);

// OpenSSL's digest over the same bytes already in memory: the ceiling for the file form.
void BM_OpenSslMd5InMemory50MB(benchmark::State& state) {
  std::vector<unsigned char> data(50u << 20, 0x5a);
  for (auto _ : state) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_OpenSslMd5InMemory50MB)->Unit(benchmark::kMillisecond);

void ConfigureTempInstall() {
  static bool done = [] {
    Engine::ApplicationOptions options;
    options.dataFolder = (fs::temp_directory_path() / "lumeno_bench_prefs").string();
    fs::remove_all(options.dataFolder);
    Engine::Application::Configure(options);
    return true;
  }();
  (void)done;
}

void BM_ConfigPlayerPrefsSetGet10000(benchmark::State& state) {
  ConfigureTempInstall();
  std::vector<std::string> keys;
  for (int i = 0; i < 10000; ++i) keys.push_back("bench_key_" + std::to_string(i));
  for (auto _ : state) {
    for (auto& key : keys) ConfigPlayerPrefs::setString(key, key);
    for (auto& key : keys) benchmark::DoNotOptimize(ConfigPlayerPrefs::getString(key));
  }
  state.counters["ns_per_key"] = benchmark::Counter(
      20000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ConfigPlayerPrefsSetGet10000)->Unit(benchmark::kMillisecond);

}  // namespace
