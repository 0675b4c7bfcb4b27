// Master-data load: a generated database with every declared table (the start-up and unloaded
// lists, the content tables included; about 200,000 rows in all, each list column holding 5 to 20
// items), read into fresh dictionaries and published, beside the baseline of a bare sqlite3_step
// loop that reads the same columns of the same rows (texts as pointer and length, numbers as
// values) and builds nothing. Counters: rows per second, the heap the loaded tables hold, the
// process's peak resident memory, and the share of the load that splitting the list cells takes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <SQLiteCpp/Database.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/tables/MasterTables.h"
#include "platform/runtime/PerWorld.h"

namespace {

namespace fs = std::filesystem;
using namespace Orvane;
using Orvane::ColumnKind;

// The list argument is passed only so the compiler can deduce T. Its value is never read, which
// lets the count be a compile-time constant.
template <class... T>
constexpr int CountOf(table::TableList<T...>) {
  return sizeof...(T);
}

constexpr int kTables = CountOf(StartupTables{}) + CountOf(UnloadedTables{});
constexpr int kTotalRows = 200000;
// Integer division drops the remainder, so the real total is kRowsPerTable * kTables and can fall
// short of kTotalRows: 30 tables would get 6,666 rows each, 199,980 in all. The item counts below
// use the product for that reason.
constexpr int kRowsPerTable = kTotalRows / kTables;

// Both list kinds fall to the default with the text kinds, because a list is stored as one
// semicolon-separated string.
const char* SqlType(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Int:
    case ColumnKind::Int64:
      return "INTEGER";
    case ColumnKind::Double:
      return "REAL";
    default:
      return "TEXT";
  }
}

// A fixed bit mixer without a seed, so each run generates the same cells. Unsigned arithmetic
// makes the multiplication wrap instead of overflowing.
unsigned Mix(unsigned x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  return x;
}

// One cell of row `row`, column `col`; the key column (col 0) is unique.
void BindCell(sqlite3_stmt* insert, int index, ColumnKind kind, int row, int col) {
  // Row 2, column 3 mixes 265. Rows and columns get different inputs as long as a table has fewer
  // than 131 columns.
  unsigned r = Mix(static_cast<unsigned>(row * 131 + col));
  static const char* words[] = {"apple",  "banana", "cat",  "dog",   "elephant", "fish", "grape",  "house",
                                "island", "jump",   "kite", "lemon", "moon",     "nest", "orange", "pencil"};
  std::string text;
  switch (kind) {
    case ColumnKind::Int:
      sqlite3_bind_int(insert, index, col == 0 ? row : static_cast<int>(r % 100000));
      return;
    case ColumnKind::Int64:
      // The widening to 64 bits comes before the multiplication. A 32-bit r times 4096 needs up to
      // 44 bits and would wrap otherwise. Keys pass the 32-bit signed range from row 2148 on.
      sqlite3_bind_int64(insert, index, col == 0 ? row * 1000003LL : static_cast<long long>(r) * 4096);
      return;
    case ColumnKind::Double:
      sqlite3_bind_double(insert, index, r / 1024.0);
      return;
    case ColumnKind::Text:
    case ColumnKind::PlainText:
      // The key of row 7 is "key_7". Elsewhere r = 37 gives words[5], words[2] and 37: "fish cat
      // 37".
      text = col == 0
                 ? "key_" + std::to_string(row)
                 : std::string(words[r % 16]) + " " + words[(r >> 4) % 16] + " " + std::to_string(r % 1000);
      break;
    case ColumnKind::TextList:
    case ColumnKind::IntList:
      // r % 16 runs from 0 to 15, so n runs from 5 to 20. The separator goes before each item but
      // the first, which leaves no empty item at the end.
      for (unsigned i = 0, n = 5 + r % 16; i < n; ++i) {
        if (i) text += ';';
        unsigned v = Mix(r + i);
        text += kind == ColumnKind::IntList ? std::to_string(v % 100000)
                                            : std::string(words[v % 16]) + "_" + std::to_string(v % 100);
      }
      break;
  }
  // SQLITE_TRANSIENT makes SQLite take its own copy. `text` is destroyed on return, before the
  // caller steps the statement.
  sqlite3_bind_text(insert, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

template <class Table>
void CreateAndFill(sqlite3* db) {
  std::vector<std::pair<std::string, ColumnKind>> columns;
  for (const auto& column : Table::Columns) columns.emplace_back(std::string(column.name), column.kind);
  std::string create = "CREATE TABLE " + std::string(Table::SqlName) + " (";
  std::string insert = "INSERT INTO " + std::string(Table::SqlName) + " VALUES (";
  for (size_t i = 0; i < columns.size(); ++i) {
    // Both statements are built in the order of Table::Columns, so parameter c + 1 belongs to
    // column c. The closing parentheses are added when the strings are used.
    create += (i ? ", " : "") + columns[i].first + " " + SqlType(columns[i].second);
    insert += i ? ", ?" : "?";
  }
  sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &stmt, nullptr);
  for (int row = 1; row <= kRowsPerTable; ++row) {
    for (size_t c = 0; c < columns.size(); ++c)
      BindCell(stmt, static_cast<int>(c) + 1, columns[c].second, row, static_cast<int>(c));
    sqlite3_step(stmt);
    // A stepped statement must be reset before it can be bound again. The old bindings survive the
    // reset, but the next row overwrites each of them.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
}

template <class... T>
void CreateAll(sqlite3* db, table::TableList<T...>) {
  (CreateAndFill<T>(db), ...);
}

// The database is generated on the first call, and later calls return the same path. The
// benchmarks call this before their loops so that generation is not timed.
const std::string& DatabasePath() {
  static const std::string path = [] {
    std::string p =
        (fs::temp_directory_path() / ("masterdata_bench_" + std::to_string(::getpid()) + ".db")).string();
    fs::remove(p);
    sqlite3* db = nullptr;
    sqlite3_open(p.c_str(), &db);
    // One transaction around all the inserts; otherwise each insert would commit on its own and
    // generation would take far longer.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    CreateAll(db, StartupTables{});
    CreateAll(db, UnloadedTables{});
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::atexit([] { fs::remove(DatabasePath()); });
    return p;
  }();
  return path;
}

// The sum has no meaning of its own. It makes every value read count towards a result, so the
// reads cannot be optimised away.
template <class Table>
uint64_t StepTable(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  std::string sql = "SELECT * FROM " + std::string(Table::SqlName);
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  std::vector<ColumnKind> kinds;
  for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
    std::string_view name = sqlite3_column_name(stmt, i);
    for (const auto& column : Table::Columns)
      if (column.name == name) kinds.push_back(column.kind);
  }
  uint64_t sum = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
      switch (kinds[i]) {
        case ColumnKind::Int:
        case ColumnKind::Int64:
          sum += static_cast<uint64_t>(sqlite3_column_int64(stmt, i));
          break;
        case ColumnKind::Double:
          sum += static_cast<uint64_t>(sqlite3_column_double(stmt, i));
          break;
        default:
          // The text is fetched before its length, so that the length is that of the UTF-8 form.
          // Only the pointer's low bit is used; the characters are not read here.
          sum += reinterpret_cast<uintptr_t>(sqlite3_column_text(stmt, i)) & 1;
          sum += static_cast<uint64_t>(sqlite3_column_bytes(stmt, i));
          break;
      }
    }
  }
  sqlite3_finalize(stmt);
  return sum;
}

template <class... T>
uint64_t StepAll(sqlite3* db, table::TableList<T...>) {
  // A fold over + needs at least one table in the list, unlike the comma folds, which accept an
  // empty one.
  return (StepTable<T>(db) + ...);
}

// Every list cell of the database with its kind, as the loads split them.
struct ListCell {
  ColumnKind kind;
  std::optional<std::string> text;
};

template <class Table>
void CollectListCells(sqlite3* db, std::vector<ListCell>& cells) {
  std::vector<std::pair<std::string, ColumnKind>> lists;
  for (const auto& column : Table::Columns)
    if (column.kind == ColumnKind::TextList || column.kind == ColumnKind::IntList)
      lists.emplace_back(std::string(column.name), column.kind);
  // Without list columns the SELECT below would name no column and be invalid.
  if (lists.empty()) return;
  std::string sql = "SELECT ";
  for (size_t i = 0; i < lists.size(); ++i) sql += (i ? ", " : "") + lists[i].first;
  sql += " FROM " + std::string(Table::SqlName);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (size_t i = 0; i < lists.size(); ++i) {
      ListCell cell{lists[i].second, {}};
      table::ReadCell(stmt, static_cast<int>(i), cell.text);
      cells.push_back(std::move(cell));
    }
  sqlite3_finalize(stmt);
}

template <class... T>
void CollectAll(sqlite3* db, std::vector<ListCell>& cells, table::TableList<T...>) {
  (CollectListCells<T>(db, cells), ...);
}

// Read once and kept until the process ends, so these copies also count in the resident memory
// reported.
const std::vector<ListCell>& ListCells() {
  static const std::vector<ListCell> cells = [] {
    std::vector<ListCell> all;
    sqlite3* db = nullptr;
    sqlite3_open_v2(DatabasePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    CollectAll(db, all, StartupTables{});
    CollectAll(db, all, UnloadedTables{});
    sqlite3_close(db);
    return all;
  }();
  return cells;
}

// Seconds that splitting every list cell takes, as the loads split them.
double SplitSeconds() {
  std::vector<std::string> texts;
  std::vector<int32_t> numbers;
  // The clock starts before ListCells() is called, so the cells must already be loaded or the
  // database read would be counted as splitting.
  auto start = std::chrono::steady_clock::now();
  for (const ListCell& cell : ListCells()) {
    if (cell.kind == ColumnKind::TextList)
      table::SplitTextList(cell.text, texts);
    else
      table::ParseIntList(cell.text, numbers);
    benchmark::DoNotOptimize(texts.data());
    benchmark::DoNotOptimize(numbers.data());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// Linux gives ru_maxrss in KiB. It is a high-water mark for the whole process and never falls, so
// a benchmark that runs later reports at least the peak of those before it.
double PeakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void BM_LoadEveryTable(benchmark::State& state) {
  const std::string& path = DatabasePath();
  double tablesMB = 0;
  double loadSeconds = 0, splitSeconds = 0;
  // Fills the cached cells ahead of the loop, so that the first SplitSeconds() measures splitting
  // alone.
  ListCells();
  for (auto _ : state) {
    size_t before = HeapInUse();
    auto start = std::chrono::steady_clock::now();
    table::TableBatch batch;
    {
      SQLite::Database db(path, SQLite::OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
      batch.Read(db, StartupTables{});
      batch.Read(db, UnloadedTables{});
    }
    batch.PublishAll();
    loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Assigned, not added up: the counter shows the last iteration's figure.
    tablesMB = static_cast<double>(HeapInUse() - before) / (1024.0 * 1024.0);
    state.PauseTiming();
    // The split is timed apart from the load, on the same cells, with the benchmark's clock
    // paused.
    splitSeconds += SplitSeconds();
    // Must come before the next iteration reads `before`, or the old tables would be part of its
    // starting heap.
    Engine::PerWorldSlot::ResetAll();  // drops every table
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRowsPerTable * kTables);
  state.counters["tables_MB"] = tablesMB;
  // Both sums cover the same iterations, so their ratio needs no averaging: 0.2 s of splitting
  // against 1 s of loading gives 0.2.
  state.counters["split_share"] = loadSeconds > 0 ? splitSeconds / loadSeconds : 0;
  state.counters["peak_rss_MB"] = PeakResidentMB();
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond);

void BM_BareStepLoop(benchmark::State& state) {
  const std::string& path = DatabasePath();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    // Opened inside the timed loop, read-only and without SQLite's connection mutex, as in the
    // load, so both benchmarks pay the same opening cost.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    benchmark::DoNotOptimize(StepAll(db, StartupTables{}) + StepAll(db, UnloadedTables{}));
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * kRowsPerTable * kTables);
  state.counters["peak_rss_MB"] = PeakResidentMB();
}
BENCHMARK(BM_BareStepLoop)->Unit(benchmark::kMillisecond);

}  // namespace
