// Utils::Json against nlohmann::json on the same data: about 1 MB of records written compact and
// indented and read back, and 10,000 small messages of about 200 bytes.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/json/Json.h"

namespace {

// The record of the large document. The list in VESK_RECORD and the keys in ToNlohmann name the
// same six fields, so a field added here has to go into both, or the two libraries no longer
// handle the same data.
struct Entry {
  int32_t id = 0;
  int64_t stamp = 0;
  double score = 0;
  std::string title;
  std::vector<int32_t> counts;
  std::vector<std::string> tags;
  VESK_RECORD(Entry, id, stamp, score, title, counts, tags)
};

struct Batch {
  std::vector<Entry> entries;
  VESK_RECORD(Batch, entries)
};

// SmallMessages fills this by position, so the order of the fields matters: moving one changes
// which value there lands in it.
struct Message {
  std::string type;
  int32_t seq = 0;
  double value = 0;
  std::string text;
  std::vector<int32_t> ids;
  VESK_RECORD(Message, type, seq, value, text, ids)
};

// Every value follows from i alone, so each run measures the same text.
Entry MakeEntry(int i) {
  Entry e;
  e.id = i;
  // Far above the 32-bit range, so the field has to be int64_t; the product i * 997 is an int and
  // reaches only about 4.5 million at i = 4499.
  e.stamp = 1700000000000ll + i * 997;
  e.score = i * 0.37 + 0.001;
  // The quotes, the tab and the backslash must each be escaped in JSON, so a writer cannot copy
  // the title through unchanged and a reader has to undo the escapes.
  e.title = "Entry \"" + std::to_string(i) + "\"\twith\\escapes and some plain text";
  // Mixes signs and lengths: for i = 10 the list runs -50, -40 and so on up to 20, and for i = 0
  // it is eight times -50.
  for (int k = 0; k < 8; ++k) e.counts.push_back(i * k - 50);
  e.tags = {"alpha", "beta", "gamma/delta"};
  return e;
}

// Built on the first call and kept until the program ends; later calls return the same object, so
// the benchmarks of the large document share one batch of 4,500 entries.
const Batch& BigBatch() {
  static Batch b = [] {
    Batch batch;
    for (int i = 0; static_cast<int>(batch.entries.size()) < 4500; ++i) batch.entries.push_back(MakeEntry(i));
    return batch;
  }();
  return b;
}

// A braced list of pairs whose first parts are strings becomes a JSON object. nlohmann::json keeps
// its keys sorted by default, so its text does not follow the order listed here.
nlohmann::json ToNlohmann(const Entry& e) {
  return {{"id", e.id},       {"stamp", e.stamp},   {"score", e.score},
          {"title", e.title}, {"counts", e.counts}, {"tags", e.tags}};
}

const nlohmann::json& BigNlohmann() {
  static nlohmann::json j = [] {
    nlohmann::json entries = nlohmann::json::array();
    for (auto& e : BigBatch().entries) entries.push_back(ToNlohmann(e));
    // The inner pair makes this an object with the single key "entries", the same shape as Batch.
    return nlohmann::json{{"entries", entries}};
  }();
  return j;
}

// The largest id is 9999 * 10000 = 99,990,000, which still fits int32_t.
std::vector<Message> SmallMessages() {
  std::vector<Message> out;
  for (int i = 0; i < 10000; ++i)
    out.push_back(Message{"recognition.result",
                          i,
                          i * 1.25,
                          "the quick brown fox jumps over the lazy dog, \"twice\"; then the lazy dog sleeps "
                          "on the warm mat by the door, number " +
                              std::to_string(i),
                          {i, i + 1, i + 2, i + 3, i + 4, i + 5, i * 1000, i * 10000}});
  return out;
}

void BM_UtilsJsonWriteCompact(benchmark::State& state) {
  // Builds the batch before the timed loop; otherwise the first iteration would pay for making it.
  BigBatch();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The last argument picks the layout: true here for compact, false in the indented benchmark.
    std::string s = Utils::Json::Serialize(BigBatch(), nullptr, true);
    bytes = s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  state.counters["doc_bytes"] = static_cast<double>(bytes);
}

void BM_NlohmannDumpCompact(benchmark::State& state) {
  // This first call also builds BigBatch, from which the tree is copied, so neither falls into the
  // timed loop.
  BigNlohmann();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string s = BigNlohmann().dump();
    bytes = s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_UtilsJsonWriteIndented(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string s = Utils::Json::Serialize(BigBatch(), nullptr, false);
    bytes = s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_NlohmannDumpIndented(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string s = BigNlohmann().dump(1, '\t');
    bytes = s.size();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_UtilsJsonReadTyped(benchmark::State& state) {
  // Written once outside the loop, so only the reading is timed, together with freeing the result
  // at the end of each iteration.
  std::string text = Utils::Json::Serialize(BigBatch(), nullptr, true);
  for (auto _ : state) {
    auto b = Utils::Json::Deserialize<Batch>(text);
    benchmark::DoNotOptimize(b);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_UtilsJsonReadUntyped(benchmark::State& state) {
  std::string text = Utils::Json::Serialize(BigBatch(), nullptr, true);
  for (auto _ : state) {
    // Without a type argument there is no record to fill, which makes this the closer counterpart
    // of BM_NlohmannParse.
    auto v = Utils::Json::Deserialize(text);
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannParse(benchmark::State& state) {
  std::string text = BigNlohmann().dump();
  for (auto _ : state) {
    auto j = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(j);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_UtilsJsonSmallMessages(benchmark::State& state) {
  auto messages = SmallMessages();
  std::vector<std::string> texts;
  // The reading below uses these texts and not the string just written, so the two halves of an
  // iteration do not depend on each other.
  for (auto& m : messages) texts.push_back(Utils::Json::Serialize(m, nullptr, true));
  for (auto _ : state) {
    for (std::size_t i = 0; i < messages.size(); ++i) {
      std::string s = Utils::Json::Serialize(messages[i], nullptr, true);
      auto back = Utils::Json::Deserialize<Message>(texts[i]);
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(back);
    }
  }
  // One item is one message written and one message read back.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * messages.size()));
  state.counters["msg_bytes"] = static_cast<double>(texts[0].size());
}

// The trees are made before the loop, so copying a Message into a tree is not timed; the reading
// likewise stops at a tree and fills no Message.
void BM_NlohmannSmallMessages(benchmark::State& state) {
  auto messages = SmallMessages();
  std::vector<nlohmann::json> docs;
  std::vector<std::string> texts;
  for (auto& m : messages) {
    docs.push_back({{"type", m.type}, {"seq", m.seq}, {"value", m.value}, {"text", m.text}, {"ids", m.ids}});
    texts.push_back(docs.back().dump());
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < docs.size(); ++i) {
      std::string s = docs[i].dump();
      auto back = nlohmann::json::parse(texts[i]);
      benchmark::DoNotOptimize(s);
      benchmark::DoNotOptimize(back);
    }
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * docs.size()));
}

}  // namespace

BENCHMARK(BM_UtilsJsonWriteCompact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDumpCompact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UtilsJsonWriteIndented)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDumpIndented)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UtilsJsonReadTyped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UtilsJsonReadUntyped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UtilsJsonSmallMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannSmallMessages)->Unit(benchmark::kMillisecond);
