// CSVReader over about 5 MB of mixed quoted and unquoted fields.
#include <benchmark/benchmark.h>

#include "core/csv/CSVReader.h"

namespace {

const std::string& Text() {
  static std::string text = [] {
    std::string t;
    for (int i = 0; t.size() < 5 * 1024 * 1024; ++i)
      t += std::to_string(i) + ",name " + std::to_string(i) +
           ",\"quoted, with \"\"quotes\"\"\", 12.5 ,last field\n";
    return t;
  }();
  return text;
}

void BM_CsvReadToEnd(benchmark::State& state) {
  const std::string& text = Text();
  std::size_t records = 0;
  for (auto _ : state) {
    auto stream = Utils::IO::MemoryStream::ReadOnly(
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    Utils::Serialization::CSVReader reader(&stream, true);
    auto all = reader.ReadToEnd();
    records = all->size();
    benchmark::DoNotOptimize(all);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["records"] = static_cast<double>(records);
}

}  // namespace

BENCHMARK(BM_CsvReadToEnd)->Unit(benchmark::kMillisecond);
