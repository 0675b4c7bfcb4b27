// The parents' dashboard reports on a generated year of one child's learning records (1,000,000
// exposures, 200,000 answers, 20,000 visits, 5 programs of 1,000 keywords each, 44 phonemes,
// handwriting strokes), each through the dashboard's own data source beside one bare SQLite
// statement for the same figures in the same run. Goal: under 100 ms each.
#include <benchmark/benchmark.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/data/configuration/PhonemeConfig.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailymetrics/LocalDailyMetricsReportDataSource.h"
#include "dashboard/data/dailyreport/DefaultDailyReportService.h"
#include "dashboard/data/phonemes/LocalPhonemeStatisticsDataSource.h"
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"
#include "dashboard/data/prewriting/LocalPrewritingAnalysisDataSource.h"
#include "dashboard/data/programdetail/LocalProgramProgressDetailDataSource.h"
#include "dashboard/data/programprogress/LocalProfileProgressDataSource.h"
#include "dashboard/data/vocabulary/LocalVocabularySizeDataSource.h"
#include "dashboard/data/weeklyreport/LocalWeeklyReportDataSource.h"
#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/Runtime.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SharedDataManager.h"
#include "speech/score/VeskSpeech.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"

namespace {

using namespace VazDashboard;
using Engine::DateTime;

// The 5,000 keywords are shared out evenly, 1,000 to each program.
constexpr int kPrograms = 5, kKeywords = 5000, kActivitiesPerProgram = 200, kPhonemes = 44;
constexpr int64_t kDayMs = 86'400'000, kYearMs = 365 * kDayMs;
const char* const kProgramNames[kPrograms] = {"rhyme", "zentri", "sound", "talk", "stem"};

std::string Keyword(int i) { return "kw" + std::to_string(i); }
// Keywords go round the programs in turn: keyword 7 belongs to program 2. Fill() uses the inverse,
// j * kPrograms + p, to find the j-th keyword of program p.
int ProgramOf(int keyword) { return keyword % kPrograms; }
// Program 1 with n = 45 gives activity.launcher.zentri1-lesson6-book-11045.bench.2024. The lesson
// pages, the activities and the history rows must carry the very same text, as it is what links
// them. With n below 1,000 the numbers of two programs can't meet.
std::string ActivityId(int program, int n) {
  return std::string("activity.launcher.") + kProgramNames[program] + "1-lesson" +
         std::to_string(n % 40 + 1) + "-book-" + std::to_string(10000 + program * 1000 + n) + ".bench.2024";
}

// The world, install and records file, made once for every benchmark of the program.
struct Year {
  // Members are made in this order and destroyed in reverse. So install stands before the
  // constructor's body asks for the records path and goes after records, and folder outlasts the
  // scheduler that keeps its file there.
  Peers::TestInstall install;
  std::shared_ptr<VeskData::IVeskData> records;
  std::shared_ptr<const Configuration::ProgramConfigRegistry> programs;
  std::shared_ptr<Configuration::PhonemeConfigRegistry> phonemes;
  Peers::TempFolder folder;
  std::shared_ptr<Services::PhonemeSchedulerService> scheduler;
  // Read once and then fixed: the rows end just before it, and the bare statements count their
  // windows back from it, so they cover the same rows however long the run takes.
  int64_t now = 0;

  Year() {
    Engine::Runtime::Reset();
    Threading::MainThreadScheduler::EngineSynchronizationContext();
    LoadLessonPages();
    VeskData::OfflineDataCollection::MainThreadInitialization();
    now = DateTime::UtcNow().ToUnixTimeMilliseconds();
    // The file must be filled before the facade opens it, because the word totals are made from
    // the rows found at that opening. Fill() closes its own manager when it returns.
    Fill(VeskData::OfflineDataCollection::GetPath());
    // The records facade opens the file as the app does; its check makes the word totals.
    records = std::make_shared<VeskData::OfflineDataCollection>();
    // The app's seeds (none here) replace the words and sounds at every opening: the year's go back.
    auto& db = VeskData::OfflineDataCollection::SharedData().Database();
    // One transaction for the 10,000 inserts; without it SQLite would commit each of them
    // separately.
    db.exec("BEGIN");
    SQLite::Statement programWord(db, "INSERT OR IGNORE INTO programWords VALUES (?, ?, ?)");
    SQLite::Statement ipa(db, "INSERT OR IGNORE INTO ipa VALUES (?, 'us', ?)");
    for (int k = 0; k < kKeywords; ++k) {
      programWord.bind(1, kProgramNames[ProgramOf(k)]);
      programWord.bind(2, std::string(kProgramNames[ProgramOf(k)]) + "1");
      programWord.bind(3, Keyword(k));
      programWord.exec();
      // A statement that has been stepped must be reset before new values can be bound to it.
      programWord.reset();
      ipa.bind(1, Keyword(k));
      // Two sounds for each word, by the same formula as in Fill(): keyword 50 gets ph6 and, as 50
      // / 7 is 7, ph7.
      ipa.bind(2, Phoneme(k % kPhonemes) + Phoneme((k / 7) % kPhonemes));
      ipa.exec();
      ipa.reset();
    }
    db.exec("COMMIT");
    // Gives SQLite's planner figures about the tables, so it comes after the last rows are in. The
    // bare statements run on this same database and plan with the same figures.
    db.exec("ANALYZE");

    std::vector<std::shared_ptr<Configuration::ProgramConfig>> entries;
    for (int p = 0; p < kPrograms; ++p) {
      Configuration::ProgramConfig::Fields f;
      // The 40 lessons match ActivityId() and the activity rows, where n % 40 + 1 runs from 1 to
      // 40.
      f.id = kProgramNames[p], f.order = p, f.lessonCount = 40;
      entries.push_back(Configuration::ProgramConfig::Construct(f));
    }
    programs = std::make_shared<Configuration::ProgramConfigRegistry>(entries);
    std::vector<std::shared_ptr<Configuration::PhonemeConfig>> ipas;
    for (int i = 0; i < kPhonemes; ++i) {
      Configuration::PhonemeConfig::Fields f;
      f.ipa = Phoneme(i), f.order = i;
      ipas.push_back(Configuration::PhonemeConfig::Construct(f));
    }
    phonemes = std::make_shared<Configuration::PhonemeConfigRegistry>(ipas);
    scheduler = std::make_shared<Services::PhonemeSchedulerService>(
        std::make_shared<Utils::IO::LocalFileStorage>(folder / "PhonemeScheduler.dat"));
  }

  static std::string Phoneme(int i) { return "ph" + std::to_string(i); }

  static void LoadLessonPages() {
    // A throwaway database in memory that only carries the 1,000 lesson pages to the table's
    // loader; it is gone when the method returns.
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(
        "CREATE TABLE vaz_lesson_page (vaz_lesson_page_mid TEXT, activity_identifier TEXT, content_index "
        "INTEGER)");
    SQLite::Statement insert(db, "INSERT INTO vaz_lesson_page VALUES (?, 'book', 1)");
    for (int p = 0; p < kPrograms; ++p)
      for (int n = 0; n < kActivitiesPerProgram; ++n) {
        insert.bind(1, ActivityId(p, n));
        insert.exec();
        insert.reset();
      }
    Orvane::MasterTableVazLessonPage::Load(db);
  }

  // The year's rows, written straight into the tables as an older build's file holds them.
  void Fill(const std::string& path) {
    std::string programWords, ipa, phonemeRows;
    // One line for each keyword in both texts: keyword 1 gives "zentri,zentri1,kw1" in the first
    // and "kw1,us,ph1ph0" in the second.
    for (int k = 0; k < kKeywords; ++k) {
      programWords += std::string(kProgramNames[ProgramOf(k)]) + "," + kProgramNames[ProgramOf(k)] + "1," +
                      Keyword(k) + "\n";
      ipa += Keyword(k) + ",us," + Phoneme(k % kPhonemes) + Phoneme((k / 7) % kPhonemes) + "\n";
    }
    for (int i = 0; i < kPhonemes; ++i) phonemeRows += Phoneme(i) + "\n";
    VeskData::SharedDataManager::Seeds seeds;
    seeds.programWords = std::make_shared<VeskData::CSVLoader>(programWords);
    seeds.ipa = std::make_shared<VeskData::CSVLoader>(ipa);
    seeds.phonemes = std::make_shared<VeskData::CSVLoader>(phonemeRows);
    // Opened before the first statement is prepared, as the inserts below need its tables to
    // exist.
    VeskData::SharedDataManager manager(path, seeds);
    auto& db = manager.Database();
    const int64_t start = now - kYearMs;
    // All of the rows, well over a million, go in as one transaction; committing them one at a
    // time would make the set-up far slower.
    db.exec("BEGIN");
    SQLite::Statement activity(db, "INSERT INTO activities VALUES (?, ?, ?, 'book', ?, ?)");
    SQLite::Statement words(db, "INSERT OR IGNORE INTO activityWords VALUES (?, ?, 1, 1, 0, 1)");
    for (int p = 0; p < kPrograms; ++p)
      for (int n = 0; n < kActivitiesPerProgram; ++n) {
        activity.bind(1, ActivityId(p, n));
        activity.bind(2, kProgramNames[p]);
        activity.bind(3, std::string(kProgramNames[p]) + "1");
        activity.bind(4, n % 40 + 1);
        activity.bind(5, 10000 + p * 1000 + n);
        activity.exec();
        activity.reset();
        for (int w = 0; w < 10; ++w) {
          words.bind(1, ActivityId(p, n));
          // Ten neighbouring keywords of the activity's own program: program 1 with n = 45 starts
          // at 450 * 5 + 1, keyword 2251. The 200 activities have 2,000 places for 1,000 words, so
          // each word stands in two activities, n and n + 100.
          words.bind(2, Keyword(((n * 10 + w) % (kKeywords / kPrograms)) * kPrograms + p));
          words.exec();
          words.reset();
        }
      }
    SQLite::Statement exposure(db, "INSERT INTO exposureHistory VALUES ('acc', 'p', ?, 'book', ?, ?, ?, ?)");
    for (int i = 0; i < 1'000'000; ++i) {
      const int k = i % kKeywords;
      // The activity number moves on after each pass over the keywords. There are 200 passes, so
      // each keyword is met 200 times, once in each activity of its program.
      exposure.bind(1, ActivityId(ProgramOf(k), (i / kKeywords) % kActivitiesPerProgram));
      exposure.bind(2, Keyword(k));
      // Exposures lie 31,536 ms apart, and the last one falls that long before now.
      exposure.bind(3, start + static_cast<int64_t>(i) * (kYearMs / 1'000'000));
      // One flag is 1 and the other 0. The number of keywords is even, so i and k are odd or even
      // together and a keyword has the same pair in all of its exposures.
      exposure.bind(4, i % 2);
      exposure.bind(5, 1 - i % 2);
      exposure.exec();
      exposure.reset();
    }
    SQLite::Statement recall(db, "INSERT INTO recallHistory VALUES ('acc', 'p', ?, 'book', ?, ?, ?)");
    // Each word's answer review as the answers leave it: a right answer lengthens the interval by
    // half when it came after three quarters of it, a wrong one starts it again.
    struct Review {
      // A timestamp of -1 marks a word without an answer yet; the interval starts at 8 hours.
      int64_t timestamp = -1, interval = 28'800'000;
    };
    std::vector<Review> reviews(kKeywords);
    for (int i = 0; i < 200'000; ++i) {
      // As 7 and 5,000 share no factor, any 5,000 answers in a row reach each word once, which
      // makes 40 answers a word over the year.
      const int k = (i * 7) % kKeywords;
      // Answers lie 157,680 ms apart, five times the step of the exposures; the extra 3 ms keep an
      // answer from sharing its time with an exposure.
      const int64_t at = start + static_cast<int64_t>(i) * (kYearMs / 200'000) + 3;
      recall.bind(1, ActivityId(ProgramOf(k), i % kActivitiesPerProgram));
      recall.bind(2, Keyword(k));
      recall.bind(3, at);
      recall.bind(4, i % 3 ? 1 : 0);
      recall.exec();
      recall.reset();
      auto& review = reviews[static_cast<std::size_t>(k)];
      // A word's answers lie about 9 days apart, far more than three quarters of its interval, so
      // right answers lengthen it from 8 to 12 and then 18 hours. The third in the cycle is wrong
      // and takes it back to 8. A first answer that is right leaves the 8 hours alone, as there is
      // no earlier time to measure from.
      if (i % 3 == 0)
        review.interval = 28'800'000;
      else if (review.timestamp >= 0 && at - review.timestamp > 0.75 * static_cast<double>(review.interval))
        review.interval += review.interval / 2;
      // Set after the test above, which still needs the time of the answer before.
      review.timestamp = at;
    }
    SQLite::Statement schedule(db, "INSERT INTO schedule (profileId, keyword, type, timestamp, reviewDelta) "
                                   "VALUES ('p', ?, 1, ?, ?)");
    for (int k = 0; k < kKeywords; ++k) {
      const auto& review = reviews[static_cast<std::size_t>(k)];
      // A word without an answer gets no schedule row. With 40 answers for each word none is
      // skipped here, but fewer answers could leave some out.
      if (review.timestamp < 0) continue;
      schedule.bind(1, Keyword(k));
      schedule.bind(2, review.timestamp);
      schedule.bind(3, review.interval);
      schedule.exec();
      schedule.reset();
    }
    SQLite::Statement memory(db, "INSERT INTO memoryModel VALUES ('acc', 'p', ?, ?, ?, ?, 28800000)");
    for (int k = 0; k < kKeywords; ++k) {
      memory.bind(1, Keyword(k));
      memory.bind(2, now - kDayMs);
      // Runs from 1 to 5 and follows the keyword's program, since both come from k % 5: the words
      // of one program all get the same value.
      memory.bind(3, k % 5 + 1);
      memory.bind(4, k % 2);
      memory.exec();
      memory.reset();
    }
    SQLite::Statement visit(db,
                            "INSERT INTO timeSpent VALUES ('lumeno', 'acc', 'p', ?, 'book', ?, ?, 'close')");
    for (int i = 0; i < 20'000; ++i) {
      const int64_t open = start + static_cast<int64_t>(i) * (kYearMs / 20'000);
      // The visit's program follows from i % 200 as well, because 5 divides 200. So 200 different
      // activities are visited, 40 of each program.
      visit.bind(1, ActivityId(i % kPrograms, i % kActivitiesPerProgram));
      visit.bind(2, open);
      // A visit lasts 5 to 11 minutes and the next opens about 26 minutes after it did, so visits
      // never overlap and the last one closes before now.
      visit.bind(3, open + 5 * 60'000 + (i % 7) * 60'000);
      visit.exec();
      visit.reset();
    }
    SQLite::Statement category(
        db, "INSERT INTO tracingCategories VALUES (?, 'zentri', 'zentri1', 'zentri_trace', 1, ?, ?)");
    const char* const kinds[] = {"lines", "curves", "shapes", "letters", "numbers"};
    for (int m = 0; m < 50; ++m) {
      category.bind(1, "activity.launcher.zentri1-lesson1-zentri_trace-" + std::to_string(m) + ".bench.2024");
      category.bind(2, m);
      // The five kinds take turns, which gives each of them 10 of the 50 activities.
      category.bind(3, kinds[m % 5]);
      category.exec();
      category.reset();
    }
    SQLite::Statement stroke(db,
                             "INSERT INTO tracingSegment VALUES ('p', 'zentri_trace', ?, 0, ?, ?, 20, 0, 0, "
                             "'(1, 2)', ?, 30, 900)");
    for (int i = 0; i < 20'000; ++i) {
      // Strokes go round the same 50 numbers as the categories above, so each stroke finds its
      // category when the two tables are joined.
      stroke.bind(1, std::to_string(i % 50));
      stroke.bind(2, start + static_cast<int64_t>(i) * (kYearMs / 20'000));
      stroke.bind(3, i % 6);
      // Three strokes in four get 1, and each fourth one, starting with the first, gets 0.
      stroke.bind(4, i % 4 ? 1 : 0);
      stroke.exec();
      stroke.reset();
    }
    db.exec("COMMIT");
  }

  // A bare statement on the records file, stepped to its end.
  int64_t Bare(const std::string& sql) {
    // Prepared anew in each call, so the bare figures include parsing and planning the statement.
    SQLite::Statement stmt(VeskData::OfflineDataCollection::SharedData().Database(), sql);
    int64_t sum = 0;
    while (stmt.executeStep()) sum += stmt.getColumn(stmt.getColumnCount() - 1).getInt64();
    // The sum of the last column, with NULL counted as 0. Its value isn't compared with anything;
    // it makes sure each row is stepped and read.
    return sum;
  }
  std::string Since(int64_t ms) const { return std::to_string(now - ms); }
};

// Built on the first call and shared from then on. Each benchmark asks for it ahead of its loop,
// so filling the file is never part of a timing, even when the library runs a benchmark several
// times to settle its iterations.
Year& TheYear() {
  static Year year;
  return year;
}

// A task of the data sources, run on: some read the records in a later turn of the main thread.
template <class T>
T Await(Engine::Task<T> task) {
  while (!task.IsCompleted()) Engine::Runtime::Step(0.016f);
  // Reached only when the task is complete. Waiting for the result without stepping would hang on
  // a task whose next part needs a turn of this same thread; a task that is already complete steps
  // no frame.
  return task.Result();
}

// The sentence count answers at once; the card's other figures are the records'.
class NoSpeech : public VeskSpeechModule::IVeskSpeech {
 public:
  Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAudioClipAsync(const std::string&, bool) override {
    // Thrown at once rather than through a task, so a report that starts to use this call stops
    // the benchmark instead of timing a made-up answer.
    throw std::logic_error("unused");
  }
  Engine::Task<VeskSpeechModule::DecodedAudioFile> DownloadDecodedAudioFileAsync(const std::string&,
                                                                                 bool) override {
    throw std::logic_error("unused");
  }
  Engine::Task<void> UploadAudioClipAsync(const std::string&, std::shared_ptr<Engine::AudioClip>,
                                          const std::string&, const std::string&, bool) override {
    throw std::logic_error("unused");
  }
  Engine::Task<std::vector<VeskSpeechModule::SpeechScore>> GetMostRecentAsync(const std::string&, int,
                                                                              bool) override {
    throw std::logic_error("unused");
  }
  Engine::Task<std::pair<int, std::optional<DateTime>>> GetSentenceCountAsync(
      const std::string&, DateTime, std::optional<DateTime>) override {
    // Three sentences and no date, in a task that is already complete, so speech adds no waiting
    // to the card.
    return Engine::Task<>::FromResult(std::pair<int, std::optional<DateTime>>{3, std::nullopt});
  }
};

void BM_StudyReportAndWeekSelection(benchmark::State& state) {
  auto& year = TheYear();
  std::vector<std::string> ids(std::begin(kProgramNames), std::end(kProgramNames));
  for (auto _ : state) {
    // A new source each time: it keeps a week's numbers for five minutes.
    Repository::DailyMetrics::LocalDailyMetricsReportDataSource source(year.records,
                                                                       Engine::DayOfWeek::Monday, ids);
    auto report = Await(source.GetAsync(Model::ProfileProgramID("p", std::nullopt)));
    // The newest entry is taken as the last in the list. An empty list gives -1, and index 0 is
    // passed instead.
    const int last = static_cast<int>(report->WeeklyReports().size()) - 1;
    benchmark::DoNotOptimize(Await(source.GetWeeklyDataForReport(report, last < 0 ? 0 : last)));
  }
}
void BM_StudyReportBare(benchmark::State& state) {
  auto& year = TheYear();
  // MIN with two arguments is SQLite's scalar form and caps a visit at 30 minutes. The visits made
  // here last 11 at most, so the cap changes nothing, but its cost is paid. The seven days hold
  // 383 visits.
  const std::string sql =
      "SELECT SUM(MIN(closeTimestamp - openTimestamp, 1800000)) FROM timeSpent WHERE profileId = 'p' AND "
      "openTimestamp >= " +
      year.Since(7 * kDayMs);
  for (auto _ : state) benchmark::DoNotOptimize(year.Bare(sql));
}

void BM_ProfileProgress(benchmark::State& state) {
  auto& year = TheYear();
  // One source serves all iterations, so anything it keeps from one call can help the next, unlike
  // the study report, which makes a new one each time.
  Repository::ProgramProgress::LocalProfileProgressDataSource source(year.records, year.programs);
  for (auto _ : state) benchmark::DoNotOptimize(Await(source.GetAsync("p")));
}
void BM_ProfileProgressBare(benchmark::State& state) {
  auto& year = TheYear();
  // DISTINCT is needed because a word has 200 exposures; each program's count comes to 1,000.
  const std::string sql =
      "SELECT pw.program, COUNT(DISTINCT e.keyword) FROM programWords pw JOIN exposureHistory e ON e.keyword "
      "= pw.keyword AND e.profileId = 'p' GROUP BY pw.program";
  for (auto _ : state) benchmark::DoNotOptimize(year.Bare(sql));
}

// Every program's words (5,000): over the whole history (0) or the last 90 days (90).
void BM_WordStatistics(benchmark::State& state) {
  auto& year = TheYear();
  Repository::ProgramProgressDetail::LocalProgramProgressDetailDataSource source(year.records);
  std::optional<DateTime> from;
  // Left empty for 0, which asks for the whole history. For 90 the start is counted back from the
  // clock at this moment, not from the year's fixed now.
  if (state.range(0) > 0) from = DateTime::UtcNow().AddDays(-static_cast<double>(state.range(0)));
  for (auto _ : state)
    for (const char* program : kProgramNames)
      benchmark::DoNotOptimize(
          Await(source.GetAsync(Model::ProfileProgramID("p", program), std::nullopt, 0, from, std::nullopt)));
}
// The statement that summed the history rows before the running totals, per program.
void BM_WordStatisticsBare(benchmark::State& state) {
  auto& year = TheYear();
  // The same limit goes into both histories below; for 0 it is empty and no row is left out.
  const std::string since =
      state.range(0) > 0 ? " AND timestamp >= " + year.Since(state.range(0) * kDayMs) : "";
  std::vector<std::string> sqls;
  // Each history is grouped by word before the join. Joining the raw rows would pair a word's 200
  // exposures with its 40 answers and sum over 8,000 rows. The left joins keep words without a row
  // in the chosen period.
  for (const char* program : kProgramNames)
    sqls.push_back(
        "WITH eg AS (SELECT keyword, SUM(seen) AS t, SUM(heard) AS a, COUNT(*) AS n FROM exposureHistory "
        "WHERE profileId = 'p'" +
        since +
        " GROUP BY keyword), rc AS (SELECT keyword, COUNT(*) AS q, SUM(correct) AS c FROM recallHistory "
        "WHERE profileId = 'p'" +
        since +
        " GROUP BY keyword) SELECT pw.keyword, eg.n, eg.t, eg.a, rc.q, rc.c FROM programWords pw LEFT JOIN "
        "eg "
        "ON eg.keyword = pw.keyword LEFT JOIN rc ON rc.keyword = pw.keyword WHERE pw.program = '" +
        program + "' GROUP BY pw.keyword");
  // An iteration runs all five statements, to match the five programs the data source is asked
  // for.
  for (auto _ : state)
    for (const auto& sql : sqls) benchmark::DoNotOptimize(year.Bare(sql));
}

void BM_Vocabulary(benchmark::State& state) {
  auto& year = TheYear();
  Repository::VocabularySize::LocalVocabularySizeDataSource source(year.records);
  for (auto _ : state) benchmark::DoNotOptimize(Await(source.GetAsync("p")));
}
void BM_VocabularyBare(benchmark::State& state) {
  // A word lies ahead when its last answer plus its interval is later than the fixed now.
  // Intervals are at most 18 hours, so only words answered within that time can appear. SQLite
  // allows the alias ahead in WHERE, which standard SQL does not.
  auto& year = TheYear();
  // The words whose answer review lies ahead, nearest first.
  const std::string sql =
      "SELECT keyword, timestamp + reviewDelta - " + std::to_string(year.now) +
      " AS ahead FROM schedule WHERE profileId = 'p' AND type = 1 AND reviewDelta IS NOT NULL AND ahead > 0 "
      "ORDER BY ahead";
  for (auto _ : state) benchmark::DoNotOptimize(year.Bare(sql));
}

void BM_DailyCard(benchmark::State& state) {
  auto& year = TheYear();
  Services::DefaultDailyReportService service(year.records, std::make_shared<NoSpeech>(), year.programs, {});
  for (auto _ : state) benchmark::DoNotOptimize(Await(service.GetDailyReportPreviewAsync("p")));
}
void BM_DailyCardBare(benchmark::State& state) {
  auto& year = TheYear();
  // One day holds 2,739 exposures, less than one pass over the keywords, so each of them is a
  // different word.
  const std::string sql =
      "SELECT COUNT(DISTINCT keyword) FROM exposureHistory WHERE profileId = 'p' AND timestamp >= " +
      year.Since(kDayMs);
  for (auto _ : state) benchmark::DoNotOptimize(year.Bare(sql));
}

void BM_WeeklyReport(benchmark::State& state) {
  auto& year = TheYear();
  Repository::WeeklyReport::LocalWeeklyReportDataSource source(year.records, Engine::DayOfWeek::Sunday, 0.9f,
                                                               year.programs);
  for (auto _ : state) benchmark::DoNotOptimize(Await(source.GetAsync("p")));
}
void BM_WeeklyReportBare(benchmark::State& state) {
  auto& year = TheYear();
  // Seven days hold 19,178 exposures, more than three full passes, so all 5,000 words appear. They
  // touch the last four activity numbers of each program, 20 activities in all.
  const std::string sql =
      "SELECT COUNT(DISTINCT keyword), COUNT(DISTINCT activityId) FROM exposureHistory WHERE profileId = 'p' "
      "AND timestamp >= " +
      year.Since(7 * kDayMs);
  for (auto _ : state) benchmark::DoNotOptimize(year.Bare(sql));
}

void BM_Phonemes(benchmark::State& state) {
  auto& year = TheYear();
  Repository::PhonemeStatistics::LocalPhonemeStatisticsDataSource source(year.phonemes, year.records,
                                                                         year.scheduler);
  for (auto _ : state) benchmark::DoNotOptimize(Await(source.GetAsync("p")));
}
void BM_PhonemesBare(benchmark::State& state) {
  auto& year = TheYear();
  // The match looks for a phoneme inside a word's text, which an index can't answer, so 44
  // phonemes are tried against 5,000 words before the answers are joined.
  const std::string sql =
      "SELECT p.phoneme, SUM(r.correct), COUNT(*) FROM phonemes p JOIN ipa i ON instr(i.ipa, p.phoneme) > 0 "
      "JOIN recallHistory r ON r.keyword = i.keyword AND r.profileId = 'p' GROUP BY p.phoneme";
  for (auto _ : state) benchmark::DoNotOptimize(year.Bare(sql));
}

void BM_Prewriting(benchmark::State& state) {
  auto& year = TheYear();
  Repository::PrewritingAnalysis::LocalPrewritingAnalysisDataSource source(year.records,
                                                                           Engine::DayOfWeek::Monday);
  for (auto _ : state) benchmark::DoNotOptimize(Await(source.GetAsync("p")));
}
void BM_PrewritingBare(benchmark::State& state) {
  auto& year = TheYear();
  // The eight days hold 438 strokes. The join needs both the activity type and the number, as the
  // stroke rows don't carry the category themselves.
  const std::string sql =
      "SELECT c.prewritingCategory, COUNT(*), SUM(s.outcome) FROM tracingSegment s JOIN tracingCategories c "
      "ON c.activityType = s.activityType AND c.mid = s.mid WHERE s.profileId = 'p' AND s.timestamp >= " +
      year.Since(8 * kDayMs) + " GROUP BY c.prewritingCategory";
  for (auto _ : state) benchmark::DoNotOptimize(year.Bare(sql));
}

BENCHMARK(BM_StudyReportAndWeekSelection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudyReportBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileProgressBare)->Unit(benchmark::kMillisecond);
// Both versions take the same two arguments, so their lines in the output pair up.
BENCHMARK(BM_WordStatistics)->Arg(0)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordStatisticsBare)->Arg(0)->Arg(90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vocabulary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VocabularyBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyCardBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeeklyReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeeklyReportBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Phonemes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhonemesBare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prewriting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrewritingBare)->Unit(benchmark::kMillisecond);

}  // namespace
