/*
 * Checks that generated practice records can be read back through the app's own database layer and
 * not only with plain SQL. One test opens a copy of the folder the build has already made, another
 * calls Make itself with a fixed time so that its bounds can be worked out, and the last expects a
 * refusal. OpenCopy has to point the app at the copied folder before the records are opened; after
 * that the reference it returns and the records object serve the queries.
 */
#include "sample/tools/SampleRecords.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/device/Application.h"
#include "platform/scene/WorldTest.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SharedDataManager.h"
#include "tests/peers/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using VeskData::OfflineDataCollection;

// 24 * 60 * 60 * 1000: times in these tests are counted in milliseconds.
constexpr int64_t kDay = 86'400'000;

// The step through double loses nothing here: times near 1.8e12 ms are far below 2^53, up to which
// a double holds each whole number.
Engine::DateTime At(int64_t ms) {
  return Engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(ms));
}

// The app's start on a copy of a data folder: the folder configured, the sample lesson pages
// loaded, and the records database opened through the app's facade.
class SampleRecordsTest : public Engine::TestWorld {
 protected:
  VeskData::SharedDataManager& OpenCopy(const fs::path& folder) {
    // The target folder already exists. Working on a copy keeps whatever the opened database
    // writes out of the build's own output.
    fs::copy(folder, copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Engine::ApplicationOptions options;
    options.dataFolder = copy.Path();
    // The folder comes before MainThreadInitialization, because the records path expected by the
    // first test lies below it.
    Engine::Application::Configure(options);
    SQLite::Database master(LUMENO_SAMPLE_MASTER_DATA, SQLite::OPEN_READONLY);
    Orvane::MasterTableVazLessonPage::Load(master);
    OfflineDataCollection::MainThreadInitialization();
    return OfflineDataCollection::SharedData();
  }

  // A member and not a local of OpenCopy, so that the folder outlasts the call while the test
  // still uses the database inside it.
  Peers::TempFolder copy;
};

TEST_F(SampleRecordsTest, TheBuiltFolderGivesFourWeeksOfFiguresThroughTheAppsDatabase) {
  const fs::path built = fs::path(LUMENO_SAMPLE_DASHBOARD) / "external/lumeno_vaz.sqlite";
  // Only the owner's bits may be set: mode 0600 passes, while 0640 leaves the group's read bit and
  // fails.
  EXPECT_EQ(fs::status(built).permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none);
  auto& db = OpenCopy(LUMENO_SAMPLE_DASHBOARD);
  EXPECT_TRUE(db.CheckSucceeded());
  EXPECT_EQ(OfflineDataCollection::GetPath(), copy / "external/lumeno_vaz.sqlite");
  OfflineDataCollection records;
  const std::string child = SampleRecords::kProfileId;

  auto [first, last] = records.GetDateRange(child, std::nullopt);
  ASSERT_TRUE(first && last);
  // One millisecond past the last record, so the newest window below reaches beyond it.
  const int64_t end = *VeskData::SharedDataManager::ToUnixTime(last) + 1;
  // Three full weeks are enough for the records to reach the fourth window; the oldest week need
  // not be full.
  EXPECT_GE(end - *VeskData::SharedDataManager::ToUnixTime(first), 3 * 7 * kDay);
  for (int week = 0; week < 4; ++week) {
    SCOPED_TRACE(week);
    // Week 0 is the newest, the 7 days up to end; week 3 runs from 28 to 21 days before it.
    VeskData::OptTime from = At(end - (week + 1) * 7 * kDay), until = At(end - week * 7 * kDay);
    EXPECT_GT(records.GetTimeSpent(child, std::nullopt, from, until, std::nullopt).TotalMinutes(), 10.0);
    EXPECT_GT(records.GetWordsExposedCount(child, std::nullopt, from, until), 0);
    auto card = records.GetReportCard(child, from, until);
    EXPECT_GT(card.exposedWordsCount, 0);
    EXPECT_GT(card.exposedActivitiesCount, 0);
    EXPECT_GT(card.TestedWordsCount, 0);
  }

  // Both programs, with their words across the levels the dashboard tells apart.
  std::map<std::string, int32_t> exposed;
  for (const auto& program : records.GetProgramStatistics(child, std::nullopt, std::nullopt, std::nullopt))
    exposed[program.program] = program.exposedWordsCount;
  for (const char* program : {"rhyme", "sound"}) {
    EXPECT_GT(records.GetTimeSpent(child, std::nullopt, program, std::nullopt, std::nullopt, std::nullopt)
                  .TotalMinutes(),
              0.0)
        << program;
    // A program absent from the statistics reads as 0 from the map and fails here.
    EXPECT_GT(exposed[program], 0) << program;
  }
  std::set<std::string> levels;
  for (const char* program : {"rhyme", "sound"})
    for (const auto& word : records.GetWordsStatisticsByProgram(program, std::nullopt, std::nullopt, child,
                                                                std::nullopt, std::nullopt, std::nullopt)) {
      // The order of the branches matters: 9 right of 10 with a streak of 4 is proficient, the
      // same score with a streak of 3 falls through to practiced.
      if (word.quizTotalCount > 0 && word.quizCorrectCount >= 0.8 * word.quizTotalCount &&
          word.streakLength > 3)
        levels.insert("proficient");
      else if (word.quizTotalCount > 0)
        levels.insert("practiced");
      else if (word.exposureTotalCount > 0)
        levels.insert("exposed");
      else
        levels.insert("new");
      if (word.word == "dog" || word.word == "ant") {
        EXPECT_TRUE(word.scheduledForReteach) << word.word;
      }
    }
  // Equality, so each of the four levels has to turn up in at least one word.
  EXPECT_EQ(levels, (std::set<std::string>{"proficient", "practiced", "exposed", "new"}));

  // The sounds of the answered words.
  EXPECT_GT(records.GetPhonicsStatistics(child, std::nullopt, std::nullopt).size(), 0u);
  EXPECT_EQ(db.TablesKeptAside().size(), 0u);
}

TEST_F(SampleRecordsTest, MakingAgainReplacesTheFileAndEndsBeforeTheGivenTime) {
  Peers::TempFolder made;
  const int64_t now = 1'800'000'000'000;
  SampleRecords::Make(made.Path(), LUMENO_RESOURCES_DIR, now);
  SampleRecords::Make(made.Path(), LUMENO_RESOURCES_DIR, now);
  auto& db = OpenCopy(made.Path());
  auto [first, last] = db.GetDateRange(SampleRecords::kProfileId, std::nullopt);
  ASSERT_TRUE(first && last);
  EXPECT_LT(*VeskData::SharedDataManager::ToUnixTime(last), now);
  // The extra day is slack for where in the day the first visit falls.
  EXPECT_GE(*VeskData::SharedDataManager::ToUnixTime(first), now - SampleRecords::kDays * kDay - kDay);
  // One make's visits only.
  const int visits = db.Database().execAndGet("SELECT COUNT(*) FROM timeSpent").getInt();
  SampleRecords::Make(made.Path(), LUMENO_RESOURCES_DIR, now);
  // Opened from the made folder, since db works on a copy taken before this third make. Rows
  // piling up from one make to the next would give a different count.
  SQLite::Database again(made / "external/lumeno_vaz.sqlite", SQLite::OPEN_READONLY);
  EXPECT_EQ(again.execAndGet("SELECT COUNT(*) FROM timeSpent").getInt(), visits);
}

// A folder without the seed tables is refused, and nothing is left half made.
TEST_F(SampleRecordsTest, MissingSeedTablesAreAnError) {
  Peers::TempFolder made, empty;
  EXPECT_THROW(SampleRecords::Make(made.Path(), empty.Path(), 1'800'000'000'000), std::runtime_error);
}

}  // namespace
