// CSVReader over about 5 MB of mixed quoted and unquoted fields, beside the floor: a plain loop
// that splits the same text into records of fields (quotes and doubled quotes, no trimming).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/csv/CSVReader.h"

namespace {

const std::string& Text() {
  static std::string text = [] {
    std::string t;
    // Whole rows are added until the size reaches 5,242,880, so the text ends with a newline and
    // overshoots by less than one row.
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
    // Reading uses the stream up, so each iteration starts with a new stream and reader, and their
    // set-up is timed too.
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

void BM_PlainSplitLoop(benchmark::State& state) {
  const std::string& text = Text();
  std::size_t records = 0;
  for (auto _ : state) {
    std::vector<std::vector<std::string>> all;
    std::vector<std::string> record;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
      std::string field;
      if (*p == '"') {
        // Quoted: the runs between doubled quotes, up to the closing quote.
        ++p;
        // For "quoted, with ""quotes""" the search stops at each doubled pair, adds one quote and
        // goes on; the last quote has a comma after it and ends the field. Text() closes its
        // quotes, so the search finds one.
        for (;;) {
          const char* q = std::find(p, end, '"');
          field.append(p, q);
          p = q + 1;
          if (p < end && *p == '"') {
            field += '"';
            ++p;
          } else {
            break;
          }
        }
      }
      // An unquoted field is taken whole here, spaces included; a quoted one gets whatever stands
      // between its closing quote and the separator.
      const char* stop = p;
      while (stop < end && *stop != ',' && *stop != '\n') ++stop;
      field.append(p, stop);
      record.push_back(std::move(field));
      p = stop + 1;
      if (stop == end || *stop == '\n') {
        all.push_back(std::move(record));
        // The move leaves the vector's contents unspecified, so it is emptied before the next
        // record.
        record.clear();
      }
    }
    records = all.size();
    benchmark::DoNotOptimize(all);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  // Both benchmarks report this count, so a difference in how they split the text shows.
  state.counters["records"] = static_cast<double>(records);
}

}  // namespace

BENCHMARK(BM_CsvReadToEnd)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSplitLoop)->Unit(benchmark::kMillisecond);
