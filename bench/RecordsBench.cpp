// The learning-records database:
// - Open: a new file seeded from 5,000 lesson pages of 10 keywords each, until the first query has
//   answered (goal under 300 ms); and the same open of the file once it exists.
// - Events: 1,000 learning events (text, audio and answer events) through the interpreter into
//   the database, beside a raw SQLite loop of the same inserts on prepared statements (goal at
//   least 0.8 times its events per second, in real time).
// - Path: one learning event from the facade, stamped, queued and written into the database, as an
//   activity reports it (a shown text, a played sound and an answer in turn).
// - Handing over: the database's share of that path without SQLite, for an answer event: the
//   record written as JSON text and parsed back (the old hand-over), beside the record read field
//   by field.
// - Suggestion: the review suggestion over 2,000 scheduled keywords (goal under 30 ms).
// - Reports: each report query over 1,000,000 exposure and 200,000 recall rows (goal under
//   100 ms each); the word statistics beside a plain statement of the same figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/database/InterpretJson.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SharedDataManager.h"
#include "records/hooks/RecordStampSource.h"
#include "records/log/LogManager.h"
#include "records/sender/DataCollectionSender.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"

namespace {

namespace fs = std::filesystem;
using VeskData::SharedDataManager;

// The running number keeps ids distinct, because the sound and lesson parts alone repeat after 280
// pages. PageId(45) gives sound4 (45 % 7 + 1), lesson6 (45 % 40 + 1) and book-10045.
std::string PageId(int i) {
  return "activity.launcher.sound" + std::to_string(i % 7 + 1) + "-lesson" + std::to_string(i % 40 + 1) +
         "-book-" + std::to_string(10000 + i) + ".bench.2024";
}
std::string Word(int i) { return "word" + std::to_string(i); }

// 5,000 lesson pages, each with 10 keywords out of 2,000.
void LoadPages() {
  // The page table is built in memory, so preparing the lesson pages leaves no file behind.
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(
      "CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, activity_identifier TEXT, content_index "
      "INTEGER)");
  db.exec("BEGIN");
  SQLite::Statement insert(db, "INSERT INTO vaz_lesson_page VALUES (?, 'bench_activity', ?)");
  for (int i = 0; i < 5000; ++i) {
    insert.bind(1, PageId(i));
    insert.bind(2, i);
    insert.exec();
    // SQLite refuses new bindings on a statement that has run and was not reset, so the reset has
    // to come before the next round's bind.
    insert.reset();
  }
  db.exec("COMMIT");
  Orvane::MasterTableVazLessonPage::Load(db);
  // Neighbouring indices take neighbouring runs of ten words: index 0 gives word0 to word9, index
  // 199 gives word1990 to word1999, and index 200 wraps round to word0. Over 5,000 indices each
  // word is therefore used by 25 pages.
  VeskData::ActivityKeywords::Register("bench_activity", [](int32_t index) {
    std::vector<std::string> words;
    for (int k = 0; k < 10; ++k) words.push_back(Word((index * 10 + k) % 2000));
    return std::optional(words);
  });
}

// The callers run LoadPages first, so the lesson pages and the keyword lookup are in place before
// a manager is opened with these seeds.
SharedDataManager::Seeds BenchSeeds() {
  SharedDataManager::Seeds seeds;
  std::string programWords, ipa;
  for (int i = 0; i < 2000; ++i) {
    // One CSV line per word, for example "sound,sound2,word8" for i = 8. The first column is the
    // program name that the word statistics later filter on, so the two must stay the same.
    programWords += "sound,sound" + std::to_string(i % 7 + 1) + "," + Word(i) + "\n";
    ipa += Word(i) + ",us," + std::string(i % 2 ? "kæt" : "dɔɡ") + "\n";
  }
  seeds.programWords = std::make_shared<VeskData::CSVLoader>(programWords);
  seeds.ipa = std::make_shared<VeskData::CSVLoader>(ipa);
  seeds.phonemes = std::make_shared<VeskData::CSVLoader>(std::string("æ\nɔ\nk\nt\nɡ\n"));
  seeds.activityWords = std::make_shared<VeskData::ActivityWordsLoader>();
  return seeds;
}

void BM_OpenNewSeededFile(benchmark::State& state) {
  LoadPages();
  Peers::TempFolder folder;
  int n = 0;
  for (auto _ : state) {
    // A new name each round (open0.sqlite, open1.sqlite and so on) makes every iteration create
    // its file; a repeated name would measure the reopening instead. The manager lives inside the
    // loop, so building its seeds and destroying it are timed as well.
    std::string path = folder / ("open" + std::to_string(n++) + ".sqlite");
    SharedDataManager db(path, BenchSeeds());
    benchmark::DoNotOptimize(
        db.GetWordsExposedCount("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  }
}
BENCHMARK(BM_OpenNewSeededFile)->Unit(benchmark::kMillisecond);

void BM_OpenExistingSeededFile(benchmark::State& state) {
  LoadPages();
  Peers::TempFolder folder;
  // The manager below sits in its own block, so it is destroyed before the timing starts and the
  // loop finds a file that is already there.
  std::string path = folder / "existing.sqlite";
  { SharedDataManager db(path, BenchSeeds()); }
  for (auto _ : state) {
    SharedDataManager db(path, BenchSeeds());
    benchmark::DoNotOptimize(
        db.GetWordsExposedCount("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt));
  }
}
BENCHMARK(BM_OpenExistingSeededFile)->Unit(benchmark::kMillisecond);

// The 1,000 events: for each of 500 keywords a text exposure and an answer without an outcome.
std::vector<std::string> Events() {
  std::vector<std::string> events;
  for (int i = 0; i < 1000; ++i) {
    // Even and odd events pair up on one word: event 6 shows word3 and event 7 answers with word3.
    // They lie on different pages (6 and 7), so no page and word pair comes twice among the 1,000
    // events.
    nlohmann::json details = i % 2 ? nlohmann::json{{"interactedWord", Word(i / 2)}}
                                   : nlohmann::json{{"textDisplayed", Word(i / 2)}};
    // The details go in as text, so each event is JSON inside a JSON string, and the timestamps
    // rise by one millisecond per event.
    nlohmann::json event{{"msgType", 5503},
                         {"accId", "acc"},
                         {"profId", "p"},
                         {"sessionId", ""},
                         {"activityId", PageId(i % 50)},
                         {"timestamp", 1'700'000'000'000 + i},
                         {"specificField", details.dump()},
                         {"version", 1},
                         {"appID", "lumeno"},
                         {"exAppId", ""},
                         {"eventName", i % 2 ? "action_response" : "text_displayed"}};
    events.push_back(event.dump());
  }
  return events;
}

void BM_EventsThroughTheInterpreter(benchmark::State& state) {
  Peers::TempFolder folder;
  SharedDataManager db(folder / "events.sqlite", {});
  VeskData::InterpretJson interpreter(db);
  auto events = Events();
  for (auto _ : state) {
    // Emptying the tables makes each iteration insert the same rows into the same starting state,
    // instead of updating the rows of the round before. The deletion is part of the timed work, as
    // it is in the raw loop.
    db.Database().exec("DELETE FROM exposureHistory; DELETE FROM recallHistory; DELETE FROM activityWords");
    for (const auto& event : events) interpreter.parse_json(event);
  }
  state.counters["events/s"] = benchmark::Counter(static_cast<double>(state.iterations() * events.size()),
                                                  benchmark::Counter::kIsRate);
}
// With real time the rate is worked out from the wall clock, so waiting for the disk counts too.
// The raw loop must be registered the same way for the two rates to be comparable.
BENCHMARK(BM_EventsThroughTheInterpreter)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same two writes per event on statements prepared once, one transaction per event as the
// database writes each event.
void BM_RawSqliteInserts(benchmark::State& state) {
  Peers::TempFolder folder;
  // Opening and destroying a manager creates the tables, so the raw loop writes to the same schema
  // without repeating it here.
  std::string path = folder / "raw.sqlite";
  { SharedDataManager db(path, {}); }
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SharedDataManager::kOpenFlags, nullptr);
  sqlite3_stmt* words = nullptr;
  sqlite3_stmt* history = nullptr;
  // On a repeated page and word the flags are merged with a bitwise OR, so a word once seen stays
  // seen (1 | 0 = 1). The rows below hold each pair once and the table is emptied every round, so
  // in this run the plain insert is taken.
  sqlite3_prepare_v2(
      db,
      "INSERT INTO activityWords (activityId, keyword, observedSeen, observedHeard) VALUES (?, ?, ?, 0) "
      "ON CONFLICT (activityId, keyword) DO UPDATE SET observedSeen = (observedSeen | "
      "excluded.observedSeen)",
      -1, &words, nullptr);
  sqlite3_prepare_v2(
      db,
      "REPLACE INTO exposureHistory (userId, profileId, activityId, activityType, keyword, timestamp, "
      "seen, heard) VALUES ('acc', 'p', ?, 'book', ?, ?, ?, 0)",
      -1, &history, nullptr);
  // The strings are built before the loop, which leaves only SQLite's work in the timing. Pages
  // and words follow the same formulas as in Events().
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 0; i < 1000; ++i) rows.emplace_back(PageId(i % 50), Word(i / 2));
  for (auto _ : state) {
    sqlite3_exec(db, "DELETE FROM exposureHistory; DELETE FROM activityWords", nullptr, nullptr, nullptr);
    for (int i = 0; i < 1000; ++i) {
      sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
      // Even rows stand for the shown texts and odd rows for the answers, which count as not seen.
      int seen = i % 2 ? 0 : 1;
      // SQLITE_STATIC makes SQLite keep the pointer without copying the text, so `rows` must not
      // change or go away while the statements use it.
      sqlite3_bind_text(words, 1, rows[i].first.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(words, 2, rows[i].second.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int(words, 3, seen);
      sqlite3_step(words);
      sqlite3_reset(words);
      sqlite3_bind_text(history, 1, rows[i].first.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_text(history, 2, rows[i].second.c_str(), -1, SQLITE_STATIC);
      sqlite3_bind_int64(history, 3, 1'700'000'000'000 + i);
      sqlite3_bind_int(history, 4, seen);
      sqlite3_step(history);
      sqlite3_reset(history);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
  }
  state.counters["events/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * 1000), benchmark::Counter::kIsRate);
  // Statements are finalised before the connection, because sqlite3_close fails with SQLITE_BUSY
  // while a prepared statement is still open.
  sqlite3_finalize(words);
  sqlite3_finalize(history);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteInserts)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneEventThroughThePath(benchmark::State& state) {
  Engine::Runtime::Reset();
  Peers::TestInstall install;
  LoadPages();
  auto* log = Engine::GameObject::Create("LogManager");
  log->AddComponent<LogManager>();
  auto* sender = Engine::GameObject::Create("DataCollectionSender");
  sender->AddComponent<DataCollection::DataCollectionSender>();
  CommonDataCollectionManager::SetInstance(std::make_shared<DataCollectionManager>());
  // Fixed stamps in place of a running activity: profile "p" on PageId(1), which is one of the
  // pages LoadPages has registered. The leading :: in the return type names the global type, since
  // inside the struct the same name is the method.
  struct Stamps : RecordStampSource {
    ::ExerciseInfo ExerciseInfo() const override { return {1, PageId(1), 1, 1, 1}; }
    std::optional<std::string> ProfileStore() const override { return "p"; }
  };
  RecordStampSource::Install(std::make_shared<Stamps>());
  Engine::Runtime::Step(0.1f);  // the sender loads its queue
  // Called once ahead of the loop, so that whatever the first access has to set up stays out of
  // the timing.
  VeskData::OfflineDataCollection::SharedData();
  int n = 0;
  for (auto _ : state) {
    // The word is taken before n is raised, so word and kind of event come from the same n: 0 is a
    // text with word0, 1 a sound with word1, 2 an answer with word2. As 2,000 is no multiple of 3,
    // word0 returns at n = 2000 as an answer, and in time every word passes through all three
    // kinds.
    std::string word = Word(n % 2000);
    switch (n++ % 3) {
      case 0:
        CommonDataCollectionManager::TextDisplayed(word);
        break;
      case 1:
        CommonDataCollectionManager::AudioPlayed(word);
        break;
      default:
        // The JSON is put together by hand, which works because the words hold only letters and
        // digits and need no escaping.
        CommonDataCollectionManager::LogRecord(R"({"interactedWord":")" + word + R"(","isCorrect":true})");
    }
  }
  // Without UseRealTime this rate is worked out from CPU time, unlike the two event benchmarks
  // above. No frame is stepped in the loop, so it covers what the calls do themselves.
  state.counters["events/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_OneEventThroughThePath)->Unit(benchmark::kMicrosecond);

// Takes every call and writes nothing; the keyword is read so the hand-over is not optimised away.
struct NoLog : VeskData::NullDataLog {
  void LogRecallAttempt(const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&,
                        const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText& keyword,
                        int64_t, bool) override {
    benchmark::DoNotOptimize(keyword);
  }
};

void BM_HandOverToTheDatabase(benchmark::State& state) {
  NoLog log;
  VeskData::InterpretJson interpreter(log);
  DataCollectionCommonActivityReq record;
  record.accId = "acc";
  record.profId = "p";
  record.sessionId = "V2_session";
  record.activityId = "activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y";
  record.timestamp = 1'700'000'000'000;
  record.specificField = R"({"lineUp":1,"question":"cat","answer":"cat","isCorrect":true})";
  record.version = 3;
  record.appID = "lumeno";
  record.exAppId = "partner";
  record.eventName = "action_response";
  // Argument 0 chooses the text and argument 1 the record. The text is written anew in every
  // iteration, so that variant pays for both writing and parsing.
  const bool asText = state.range(0) == 0;
  for (auto _ : state) {
    if (asText)
      interpreter.parse_json(Engine::JsonUtility::ToJson(record));
    else
      interpreter.InterpretRecord(record);
  }
  state.SetLabel(asText ? "JSON text" : "record");
}
BENCHMARK(BM_HandOverToTheDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Suggestion(benchmark::State& state) {
  Peers::TempFolder folder;
  SharedDataManager db(folder / "suggest.sqlite", {});
  auto& sql = db.Database();
  // One transaction for all 52,000 rows; otherwise SQLite would commit each insert on its own and
  // the preparation would take far longer. The inner block finalises both statements before the
  // COMMIT.
  sql.exec("BEGIN");
  {
    // No columns are named, so the six values have to match the table's column order.
    SQLite::Statement words(sql, "INSERT INTO activityWords VALUES (?, ?, 1, 1, ?, 1)");
    for (int a = 0; a < 5000; ++a)
      for (int k = 0; k < 10; ++k) {
        words.bind(1, PageId(a));
        words.bind(2, Word((a * 10 + k) % 2000));
        words.bind(3, (a + k) % 2);
        words.exec();
        words.reset();
      }
    SQLite::Statement schedule(sql,
                               "INSERT INTO schedule (profileId, keyword, type, timestamp, reviewDelta) "
                               "VALUES ('p', ?, ?, 0, ?)");
    for (int i = 0; i < 2000; ++i) {
      schedule.bind(1, Word(i));
      // The types 1, 2, 4 and 8 take turns, 500 words each, and only type 1 gets a review delta.
      // The bind without a value sets NULL and is needed because a reset keeps old bindings:
      // without it word1 would inherit the 1000 of word0.
      schedule.bind(2, i % 4 == 0 ? 1 : (i % 4 == 1 ? 2 : (i % 4 == 2 ? 4 : 8)));
      if (i % 4 == 0)
        schedule.bind(3, 1000);
      else
        schedule.bind(3);
      schedule.exec();
      schedule.reset();
    }
  }
  sql.exec("COMMIT");
  for (auto _ : state) benchmark::DoNotOptimize(db.GetSuggestedActivityId("p"));
}
BENCHMARK(BM_Suggestion)->Unit(benchmark::kMillisecond);

// One database of 1,000,000 exposures and 200,000 answers over 2,000 program words, made once.
SharedDataManager& ReportDatabase() {
  // Statics are destroyed in reverse order, so with the folder declared first the manager is gone
  // before the folder is.
  static Peers::TempFolder folder;
  static std::unique_ptr<SharedDataManager> db;
  // Later calls return here, so the report benchmarks share one database and the rows are written
  // once per process.
  if (db) return *db;
  LoadPages();
  db = std::make_unique<SharedDataManager>(folder / "reports.sqlite", BenchSeeds());
  auto& sql = db->Database();
  sql.exec("BEGIN");
  {
    SQLite::Statement exposure(sql, "INSERT INTO exposureHistory VALUES ('acc', 'p', ?, 'book', ?, ?, ?, ?)");
    // Each word gets 500 exposures. Page and word repeat together after 10,000 rows, but the
    // timestamp goes on rising, so no two rows are equal. Exactly one of the last two flags is
    // set, and it depends on the word's parity: row 2001 is word1 on page 2001 with 1 and 0.
    for (int i = 0; i < 1'000'000; ++i) {
      exposure.bind(1, PageId(i % 5000));
      exposure.bind(2, Word(i % 2000));
      exposure.bind(3, static_cast<int64_t>(1'600'000'000'000) + i);
      exposure.bind(4, i % 2);
      exposure.bind(5, 1 - i % 2);
      exposure.exec();
      exposure.reset();
    }
    SQLite::Statement recall(sql, "INSERT INTO recallHistory VALUES ('acc', 'p', ?, 'book', ?, ?, ?)");
    // Each word gets 100 answers, and every third row carries a 0. Since 2,000 is no multiple of
    // 3, each word gets a mix: word0 has 0 at row 0, then 1 at rows 2000 and 4000.
    for (int i = 0; i < 200'000; ++i) {
      recall.bind(1, PageId(i % 5000));
      recall.bind(2, Word(i % 2000));
      recall.bind(3, static_cast<int64_t>(1'600'000'000'000) + i);
      recall.bind(4, i % 3 ? 1 : 0);
      recall.exec();
      recall.reset();
    }
    SQLite::Statement memory(sql,
                             "INSERT INTO memoryModel VALUES ('acc', 'p', ?, 1600000000000, ?, ?, 28800000)");
    SQLite::Statement schedule(sql,
                               "INSERT INTO schedule (profileId, keyword, type, timestamp, reviewDelta) "
                               "VALUES ('p', ?, 1, 1600000000000, 9000000000000)");
    for (int i = 0; i < 2000; ++i) {
      memory.bind(1, Word(i));
      // The two values cycle with periods 5 and 2, so all ten combinations occur, each for 200
      // words.
      memory.bind(2, i % 5);
      memory.bind(3, i % 2);
      memory.exec();
      memory.reset();
      schedule.bind(1, Word(i));
      schedule.exec();
      schedule.reset();
    }
  }
  sql.exec("COMMIT");
  // Rows written past the manager, as a file of an older build holds them, read by a reopened manager.
  db.reset();
  // The old manager was released first because an assignment alone would build the new one while
  // the old one still had the file open.
  db = std::make_unique<SharedDataManager>(folder / "reports.sqlite", BenchSeeds());
  // ANALYZE gathers the statistics SQLite's query planner works from, so it has to run after the
  // rows are in.
  db->Database().exec("ANALYZE");
  return *db;
}

// Fetches the database before the loop, so building it is never timed. The database is shared, so
// a query passed in here should only read; a change would carry over into the benchmarks that run
// later.
template <class F>
void Report(benchmark::State& state, F query) {
  auto& db = ReportDatabase();
  for (auto _ : state) benchmark::DoNotOptimize(query(db));
}

void BM_ProgramStatistics(benchmark::State& s) {
  Report(s, [](SharedDataManager& db) {
    return db.GetProgramStatistics("p", std::nullopt, std::nullopt, std::nullopt);
  });
}
void BM_ProgramScores(benchmark::State& s) {
  Report(s, [](SharedDataManager& db) { return db.GetProgramScores("p", std::nullopt, std::nullopt); });
}
void BM_WordStatistics(benchmark::State& s) {
  Report(s, [](SharedDataManager& db) {
    // The program name must be the one BenchSeeds writes, or the query would find none of the
    // 2,000 words.
    return db.GetWordsStatisticsByProgram(std::string("sound"), std::nullopt, std::nullopt, "p", std::nullopt,
                                          std::nullopt, std::nullopt);
  });
}
// The same figures summed over every history row of the child by one plain statement.
void BM_WordStatisticsOverHistories(benchmark::State& s) {
  auto& db = ReportDatabase();
  // Each history is summed per word before the join. Joining the raw rows would pair every
  // exposure with every answer: a word with 500 and 100 would yield 50,000 rows and inflated sums.
  // The left joins keep program words that have no history.
  SQLite::Statement stmt(
      db.Database(),
      "WITH eg AS (SELECT keyword, SUM(seen) AS t, SUM(heard) AS a, COUNT(*) AS n FROM exposureHistory "
      "WHERE profileId = 'p' GROUP BY keyword), rc AS (SELECT keyword, COUNT(*) AS q, SUM(correct) AS c "
      "FROM recallHistory WHERE profileId = 'p' GROUP BY keyword) SELECT pw.keyword, eg.n, eg.t, eg.a, rc.q, "
      "rc.c FROM programWords pw LEFT JOIN eg ON eg.keyword = pw.keyword LEFT JOIN rc ON rc.keyword = "
      "pw.keyword WHERE pw.program = 'sound' GROUP BY pw.keyword");
  for (auto _ : s) {
    // Column 1, counted from 0, is the number of exposures, so the sum comes to 1,000,000.
    // Stepping through all the rows makes SQLite work out the whole result, and the reset lets the
    // next iteration run it again.
    int64_t rows = 0;
    while (stmt.executeStep()) rows += stmt.getColumn(1).getInt64();
    stmt.reset();
    benchmark::DoNotOptimize(rows);
  }
}
void BM_ReportCard(benchmark::State& s) {
  Report(s, [](SharedDataManager& db) { return db.GetReportCard("p", std::nullopt, std::nullopt); });
}
void BM_ProjectionCard(benchmark::State& s) {
  Report(s, [](SharedDataManager& db) { return db.GetProjectionCard("p", std::nullopt, std::nullopt); });
}
void BM_VocabularyGraphBinned(benchmark::State& s) {
  Report(s, [](SharedDataManager& db) {
    return db.GetVocabularyDurationGraphBinned("p", 10, std::nullopt, true);
  });
}
void BM_PhonemeStatistics(benchmark::State& s) {
  // Only the size leaves the lambda, but the call still builds the full result, and its
  // destruction is timed too.
  Report(s, [](SharedDataManager& db) {
    return db.GetPhonemeStatistics("p", std::nullopt, std::nullopt).size();
  });
}
void BM_WordsExposedCount(benchmark::State& s) {
  Report(s, [](SharedDataManager& db) {
    return db.GetWordsExposedCount("p", std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  });
}
// Whichever of these runs first builds the shared database ahead of its own loop, so its start
// takes much longer while its reported time is unaffected.
BENCHMARK(BM_ProgramStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramScores)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordStatisticsOverHistories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectionCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VocabularyGraphBinned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhonemeStatistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordsExposedCount)->Unit(benchmark::kMillisecond);

}  // namespace
