/*
 * Checks the weekly metrics from stored learning records up to the live values of the repository.
 * The fixture fixes the time zone and clock, writes study and exposure events in local time and
 * loads reports through the local source. Reports arrive in a later turn, so the tests step the
 * loop until the task is done before they read it. Other tests put the repository over a failing
 * source, or cover the empty report card, the random mock source and the boundary pass on
 * hand-made weeks.
 */
#include "dashboard/data/dailymetrics/DailyMetricsDataModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "dashboard/data/dailymetrics/DailyReportModel.h"
#include "dashboard/data/dailymetrics/IDailyMetricsDataSource.h"
#include "dashboard/data/dailymetrics/LocalDailyMetricsReportDataSource.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Statement.h>
#include <stdexcept>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportRepository.h"
#include "dashboard/data/dailymetrics/RandomDailyMetricsReportDataSource.h"
#include "platform/runtime/Errors.h"
#include "records/collection/RecordsTest.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SharedDataManager.h"
#include "tests/peers/TestInstall.h"

namespace VazDashboard::Repository::DailyMetrics {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

// Shared set-up for the tests that need records, a clock or a loop. Every expected date below
// depends on its fixed noon start and its UTC+1 zone.
class DailyMetricsTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    // With weeks starting on Monday, the current week runs from 2024-12-30 to 2025-01-05 and today
    // is column 3.
    clock->Set(Local(2025, 1, 2, 12, 0));  // a Thursday
    LoadLessonPages({"activity.launcher.rhyme-lesson1-book-10001.korea.2020",
                     "activity.launcher.sound-lesson1-book-10002.korea.2020"});
    ::VeskData::OfflineDataCollection::MainThreadInitialization();
    // Both programs get a level report in each week, with rhyme at index 0 and sound at index 1.
    source = std::make_shared<LocalDailyMetricsReportDataSource>(
        std::make_shared<::VeskData::OfflineDataCollection>(), Engine::DayOfWeek::Monday,
        std::vector<std::string>{"rhyme", "sound"});
  }
  static DateTime Local(int y, int m, int d, int h = 0, int mi = 0) {
    return DateTime(y, m, d, h, mi, 0, DateTimeKind::Local);
  }
  // Events are logged as UTC milliseconds. Local 2024-12-30 00:20 becomes 2024-12-29 23:20 UTC, so
  // an event lands in the right day and week only if it is turned back into local time.
  static int64_t Ms(const DateTime& local) { return local.ToUniversalTime().ToUnixTimeMilliseconds(); }
  // A seeded activity of the program.
  std::string ActivityOf(const std::string& program) {
    // Relies on the lesson pages loaded in SetUp; the program name is added to the failure so that
    // a missing one can be told apart.
    SQLite::Statement q(Db().Database(), "SELECT activityId FROM activities WHERE program = ? LIMIT 1");
    q.bind(1, program);
    EXPECT_TRUE(q.executeStep()) << program;
    return q.getColumn(0).getString();
  }
  ::VeskData::SharedDataManager& Db() { return ::VeskData::OfflineDataCollection::SharedData(); }
  // Records belong to profile p1, which is why "nobody" has none. An empty close time logs an
  // activity that was opened but not closed.
  void Study(const std::string& activity, DateTime open, std::optional<DateTime> close) {
    Db().LogTimeSpent("app", "user", "p1", activity, "type", Ms(open),
                      close ? std::optional<int64_t>(Ms(*close)) : std::nullopt);
  }
  void See(const std::string& activity, const char* keyword, DateTime at) {
    Db().LogExposure("app", "user", "p1", activity, "type", keyword, ::VeskData::ExposureType::Text, Ms(at));
  }
  std::shared_ptr<DailyMetricsReportModel> Report(const char* profile,
                                                  std::optional<std::string> program = {}) {
    // A report without a program counts every program.
    auto task = source->GetAsync(Model::ProfileProgramID(profile, std::move(program)));
    EXPECT_FALSE(task.IsCompleted());  // read in a later turn
    // The read needs the loop to turn, so Result is taken only once the task has completed.
    EXPECT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
    return task.Result();
  }

  // Members are built in this order and destroyed in reverse: the clock has to exist before the
  // ScopedClock that takes it, and the source goes before the installation and the clock and zone
  // overrides.
  Engine::ScopedTimeZone zone{std::make_shared<Engine::FixedOffsetTimeZone>(TimeSpan::FromHours(1))};
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::ScopedClock scopedClock{clock};
  Peers::TestInstall install;
  std::shared_ptr<LocalDailyMetricsReportDataSource> source;
};

// Follows one set of events through capping, splitting, totals, boundaries, reuse and filters. The
// minutes are 30 on 12-25, 10 on 12-29 and 20 on 12-30, with nothing for the open event on 12-31,
// which makes the lifetime total of 60.
TEST_F(DailyMetricsTest, WeeksOverTheNewYearWithCappedAndSplitEventsAndTheirBoundaries) {
  auto rhyme = ActivityOf("rhyme");
  Study(rhyme, Local(2024, 12, 25, 10, 0), Local(2024, 12, 25, 10, 45));  // capped at 30 minutes
  // Crosses midnight and the end of a week at once, so its first part counts in the older week and
  // the rest in the current one.
  Study(rhyme, Local(2024, 12, 29, 23, 50), Local(2024, 12, 30, 0, 20));  // 10 and 20 minutes
  Study(rhyme, Local(2024, 12, 31, 9, 0), std::nullopt);                  // never closed
  // "cat" falls on two days of the older week and "dog" in the current one. Distinct words are
  // counted per scope: one on each of those days, one in each week and two over the lifetime.
  See(rhyme, "cat", Local(2024, 12, 25, 10, 5));
  See(rhyme, "cat", Local(2024, 12, 27, 10, 5));
  See(rhyme, "dog", Local(2024, 12, 30, 0, 10));

  auto report = Report("p1");
  // The report starts on the day of the first record and ends today, both at midnight.
  EXPECT_EQ(report->From(), Local(2024, 12, 25));
  EXPECT_EQ(report->Until(), Local(2025, 1, 2));
  ASSERT_EQ(report->WeeklyReports().size(), 2u);
  // Weeks are aligned to Monday, so the oldest begins on 12-23, two days before the report's own
  // start.
  EXPECT_EQ(report->WeeklyReports()[0]->From, Local(2024, 12, 30));
  EXPECT_EQ(report->WeeklyReports()[1]->From, Local(2024, 12, 23));
  EXPECT_EQ(report->WeeklyReports()[1]->Until, Local(2024, 12, 30));
  EXPECT_EQ(report->LifetimeTimeSpent, TimeSpan::FromMinutes(60));
  EXPECT_EQ(report->LifetimeKeywordCount, 2);

  // The oldest week: no previous boundary, the next one halfway to Monday 12-30.
  auto oldest = source->GetWeeklyDataForReport(report, 1).Result();
  // All seven days are listed, with zeros for the Monday and Tuesday before the first record.
  ASSERT_EQ(oldest->DailyReports().size(), 7u);
  std::vector<double> minutes;
  std::vector<int> words;
  for (const auto& day : oldest->DailyReports())
    minutes.push_back(day.Time.TotalMinutes()), words.push_back(day.Keywords);
  // Columns run from Monday to Sunday. Index 2 is Wednesday with the capped 30 minutes, and index
  // 6 is Sunday with the 10 minutes before midnight.
  EXPECT_EQ(minutes, (std::vector<double>{0, 0, 30, 0, 0, 0, 10}));
  EXPECT_EQ(words, (std::vector<int>{0, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(oldest->TotalTimeSpent, TimeSpan::FromMinutes(40));
  EXPECT_EQ(oldest->TotalKeywordCount, 1);  // "cat" twice counts once
  ASSERT_EQ(oldest->LevelReports().size(), 2u);
  EXPECT_EQ(oldest->LevelReports()[0].ProgramID, "rhyme");
  EXPECT_EQ(oldest->LevelReports()[0].Time, TimeSpan::FromMinutes(40));
  EXPECT_EQ(oldest->LevelReports()[0].Keywords, 1);
  EXPECT_EQ(oldest->LevelReports()[1].Time, TimeSpan::Zero());
  EXPECT_FALSE(oldest->PreviousTimeSpent);
  // A boundary is the mean of the two days that touch. Sunday's 10 and Monday's 20 minutes give
  // 15; Sunday's 0 words and Monday's 1 give 0.5.
  EXPECT_EQ(oldest->NextTimeSpent, 15.0f);
  EXPECT_EQ(oldest->NextWordCount, 0.5f);
  // The numbers are stored in the report's own week, so this is the same object and not an equal
  // copy.
  EXPECT_EQ(report->WeeklyReports()[1]->Data, oldest);

  // The current week: the previous boundary halfway to Sunday 12-29, no next one.
  auto current = source->GetWeeklyDataForReport(report, 0).Result();
  EXPECT_EQ(current->DailyReports()[0].Time, TimeSpan::FromMinutes(20));
  EXPECT_EQ(current->TotalKeywordCount, 1);
  // The same pair of days seen from the newer side, so the values match the older week's next ones
  // and a line drawn across both weeks meets.
  EXPECT_EQ(current->PreviousTimeSpent, 15.0f);
  EXPECT_EQ(current->PreviousWordCount, 0.5f);
  EXPECT_FALSE(current->NextTimeSpent);

  // Reused for five minutes, then computed again.
  clock->Advance(TimeSpan::FromMinutes(5));
  // Comparing pointers shows the reuse. At exactly five minutes the same object still comes back,
  // and one second later a new one is made.
  EXPECT_EQ(source->GetWeeklyDataForReport(report, 0).Result(), current);
  clock->Advance(TimeSpan::FromSeconds(1));
  EXPECT_NE(source->GetWeeklyDataForReport(report, 0).Result(), current);

  // Two weeks make 0 and 1 the valid indexes. The range error comes from the call itself, before
  // any Result is read.
  EXPECT_THROW(source->GetWeeklyDataForReport(report, 2), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(source->GetAllAsync().Result(), Engine::NotImplementedException);

  // Filtered by another program: the days are empty, the levels still split the week.
  auto sound = Report("p1", "sound");
  // Index 1 is still valid, so the report keeps its older week although the profile has no sound
  // events.
  auto filtered = source->GetWeeklyDataForReport(sound, 1).Result();
  EXPECT_EQ(filtered->TotalTimeSpent, TimeSpan::Zero());
  EXPECT_EQ(filtered->LevelReports()[0].Time, TimeSpan::FromMinutes(40));
  EXPECT_EQ(sound->LifetimeKeywordCount, 0);

  // The all-programs toggle's id counts every program, as a key without a program does.
  auto all = Report("p1", "AllPrograms");
  EXPECT_EQ(all->LifetimeTimeSpent, TimeSpan::FromMinutes(60));
  EXPECT_EQ(all->LifetimeKeywordCount, 2);
  auto allOldest = source->GetWeeklyDataForReport(all, 1).Result();
  EXPECT_EQ(allOldest->TotalTimeSpent, TimeSpan::FromMinutes(40));
  EXPECT_EQ(allOldest->DailyReports()[2].Time, TimeSpan::FromMinutes(30));
}

// With no first record to start from, today serves as both dates, and one week is still made so
// that index 0 can be selected.
TEST_F(DailyMetricsTest, AProfileWithoutRecordsGetsOneCurrentWeekFromTodaysColumn) {
  auto report = Report("nobody");
  EXPECT_EQ(report->From(), Local(2025, 1, 2));
  EXPECT_EQ(report->Until(), Local(2025, 1, 2));
  ASSERT_EQ(report->WeeklyReports().size(), 1u);
  EXPECT_EQ(report->WeeklyReports()[0]->From, Local(2024, 12, 30));
  // Thursday is the fourth column of a week that starts on Monday, which is index 3.
  EXPECT_EQ(report->WeeklyReports()[0]->FirstDailyIndex, 3);
  EXPECT_EQ(report->LifetimeTimeSpent, TimeSpan::Zero());
  // Its days run from today's column to the week's end, each under its own day: Thursday to Sunday,
  // none past the week.
  auto week = source->GetWeeklyDataForReport(report, 0).Result();
  // Seven columns less the three before today leave four.
  ASSERT_EQ(week->DailyReports().size(), 4u);
  EXPECT_EQ(week->DailyReports().front().Date, Local(2025, 1, 2));
  EXPECT_EQ(week->DailyReports().back().Date, Local(2025, 1, 5));
  EXPECT_EQ(week->TotalKeywordCount, 0);
}

// The older week has 20 minutes and the current one 15, so a total shows where it came from: 15
// for week 0, 20 for week 1 and 35 for the lifetime.
TEST_F(DailyMetricsTest, TheRepositorySelectsTheNewestWeekAndTheWeekBeforeIt) {
  auto rhyme = ActivityOf("rhyme");
  Study(rhyme, Local(2024, 12, 25, 10, 0), Local(2024, 12, 25, 10, 20));
  Study(rhyme, Local(2024, 12, 30, 10, 0), Local(2024, 12, 30, 10, 15));
  See(rhyme, "cat", Local(2024, 12, 30, 10, 5));
  auto repository = std::make_shared<DailyMetricsReportRepository>(source);
  EXPECT_EQ(repository->Report()->Value(), DailyMetricsReportModel::Empty());
  EXPECT_EQ(repository->SelectedWeekIndex()->Value(), -1);
  // Taken before the selection, so the later checks prove that a mapped value already handed out
  // is updated. The keyword counts are first asked for afterwards, which covers values built late.
  auto weeklyTime = repository->WeeklyTimeSpent();
  auto totalTime = repository->TotalTimeSpent();

  auto selected = repository->SetSelectedProfileProgramID(Model::ProfileProgramID("p1", std::nullopt));
  // The finished task is not enough to wait for: the week is posted after its own load, so the
  // condition also needs a week that is not null.
  ASSERT_TRUE(StepUntilDone([&] { return selected.IsCompleted() && repository->WeeklyReport()->Value(); }));
  auto report = repository->Report()->Value();
  ASSERT_EQ(report->WeeklyReports().size(), 2u);
  EXPECT_EQ(repository->WeeklyReport()->Value(), report->WeeklyReports()[0]);
  EXPECT_EQ(repository->PreviousWeekReport()->Value(), report->WeeklyReports()[1]);
  EXPECT_EQ(repository->WeeklyReports()->Value().size(), 2u);
  EXPECT_EQ(weeklyTime->Value(), TimeSpan::FromMinutes(15));
  EXPECT_EQ(repository->WeeklyKeywordCount()->Value(), 1);
  EXPECT_EQ(totalTime->Value(), TimeSpan::FromMinutes(35));
  EXPECT_EQ(repository->TotalKeywordCount()->Value(), 1);

  // The oldest week has no week before it; -1 selects nothing.
  repository->SetWeekIndex(1);
  // The week is posted, not set on the spot, so the loop takes a step before the values are read.
  Step();
  EXPECT_EQ(repository->WeeklyReport()->Value(), report->WeeklyReports()[1]);
  EXPECT_EQ(repository->PreviousWeekReport()->Value(), nullptr);
  EXPECT_EQ(weeklyTime->Value(), TimeSpan::FromMinutes(20));
  repository->SetWeekIndex(-1);
  Step();
  EXPECT_EQ(repository->WeeklyReport()->Value(), nullptr);
  EXPECT_EQ(repository->PreviousWeekReport()->Value(), nullptr);
  EXPECT_EQ(weeklyTime->Value(), TimeSpan::Zero());

  // Another profile while week 0 is selected still loads week 0 of its report.
  repository->SetWeekIndex(0);
  Step();
  // The index is 0 before this call and 0 is wanted after it, so replacing the report has to bring
  // in the new week without a change of index.
  auto other = repository->SetSelectedProfileProgramID(Model::ProfileProgramID("nobody", std::nullopt));
  // The old report's week 0 may still be there while the new one loads. Waiting for just any week
  // could stop too early, so it must also differ from the old one.
  ASSERT_TRUE(StepUntilDone([&] {
    return other.IsCompleted() && repository->WeeklyReport()->Value() &&
           repository->WeeklyReport()->Value() != report->WeeklyReports()[0];
  }));
  auto empty = repository->Report()->Value();
  EXPECT_EQ(empty->ID().ProfileID(), "nobody");
  EXPECT_EQ(repository->WeeklyReport()->Value(), empty->WeeklyReports()[0]);
  // The only week of this report has no older neighbour.
  EXPECT_EQ(repository->PreviousWeekReport()->Value(), nullptr);
  EXPECT_EQ(totalTime->Value(), TimeSpan::Zero());
}

// A source whose reports fail.
class FailingSource : public IDailyMetricsDataSource {
 public:
  // The error travels inside the returned task, so it surfaces when the task is waited on and not
  // when the method is called.
  Engine::Task<std::shared_ptr<DailyMetricsReportModel>> GetAsync(const Model::ProfileProgramID&) override {
    return Engine::Task<>::FromException<std::shared_ptr<DailyMetricsReportModel>>(
        std::make_exception_ptr(std::runtime_error("Unexpected Query Result")));
  }
  Engine::Task<std::vector<std::shared_ptr<DailyMetricsReportModel>>> GetAllAsync() override {
    return Engine::Task<>::FromException<std::vector<std::shared_ptr<DailyMetricsReportModel>>>(
        std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
  }
  Engine::Task<std::shared_ptr<DailyMetricsDataModel>> GetWeeklyDataForReport(
      const std::shared_ptr<DailyMetricsReportModel>&, int) override {
    return Engine::Task<>::FromException<std::shared_ptr<DailyMetricsDataModel>>(
        std::make_exception_ptr(std::runtime_error("week")));
  }
};

// The live values must keep their starting state when the report cannot be loaded, while the
// caller still gets the source's error from the task.
TEST_F(DailyMetricsTest, AFailingSourceFailsTheSelectionAndLeavesTheWeekAsItWas) {
  auto repository = std::make_shared<DailyMetricsReportRepository>(std::make_shared<FailingSource>());
  auto selected = repository->SetSelectedProfileProgramID(Model::ProfileProgramID("p1", std::nullopt));
  // A failed task counts as completed, so this wait ends; Wait then throws the stored error.
  ASSERT_TRUE(StepUntilDone([&] { return selected.IsCompleted(); }));
  EXPECT_THROW(selected.Wait(), std::runtime_error);
  EXPECT_EQ(repository->Report()->Value(), DailyMetricsReportModel::Empty());
  EXPECT_EQ(repository->SelectedWeekIndex()->Value(), -1);
  // This goes through the base repository, which lets the source's own exception type through.
  EXPECT_THROW(repository->GetAllAsync().Wait(), Engine::NotImplementedException);
}

// The clock moves a minute between the two reads, so equal dates show that the empty card was made
// once and not on each call.
TEST_F(DailyMetricsTest, TheEmptyReportCardIsOneValueReadAsCopies) {
  auto first = Model::DailyReportCardModel::Empty();
  clock->Advance(TimeSpan::FromMinutes(1));
  auto second = Model::DailyReportCardModel::Empty();
  EXPECT_EQ(first.GeneratedDate(), second.GeneratedDate());
  EXPECT_EQ(first.ID(), "");
  EXPECT_EQ(first.Level(), 1);
  EXPECT_EQ(first.Lesson(), 1);
  // The empty card holds MinValue here, which differs from a real card with zero study time.
  EXPECT_EQ(first.StudyDuration(), TimeSpan::MinValue());
  EXPECT_TRUE(first.StatsOrderedByMostRecent().empty());
  // The five counts differ, so reading back 5 shows that the last argument is the book count.
  Model::DailyReportCardModel card("p1", 2, 3, TimeSpan::FromMinutes(9), {}, 1, 2, 3, 4, 5);
  EXPECT_TRUE(card.StatsOrderedByMostRecent().empty());
  EXPECT_EQ(card.ReadBookCount(), 5);
  // Exact equality works because the clock moves only when a test advances it.
  EXPECT_EQ(card.GeneratedDate(), DateTime::Now());
}

TEST_F(DailyMetricsTest, MockReportsRepeatPerKeyAndSpanFromTheirStartToTomorrow) {
  RandomDailyMetricsReportDataSource mock(Engine::DayOfWeek::Monday);
  // Packs each day into one number, minutes times 1000 plus keywords, so that comparing two lists
  // covers both: 12 minutes and 7 keywords give 12007. The report comes back as well for the date
  // checks.
  auto figures = [&](const char* profile) {
    auto report = mock.GetAsync(Model::ProfileProgramID(profile, std::nullopt)).Result();
    std::vector<double> all;
    for (const auto& week : report->WeeklyReports())
      for (const auto& day : week->Data->DailyReports())
        all.push_back(day.Time.TotalMinutes() * 1000 + day.Keywords);
    return std::make_pair(report, all);
  };
  auto [report, numbers] = figures("p1");
  // p1 is asked for twice on one source, so its numbers must not depend on how many calls came
  // before.
  EXPECT_EQ(figures("p1").second, numbers);
  EXPECT_NE(figures("p2").second, numbers);

  // The mock ends its report tomorrow, 01-03, while the local source ends its reports today.
  EXPECT_EQ(report->Until(), Local(2025, 1, 3));
  auto days = (Local(2025, 1, 2) - report->From()).TotalDays();
  // The start varies with the key, so only its range is checked, counted in days back from today.
  EXPECT_GE(days, 3);
  EXPECT_LE(days, 99);
  const auto& weeks = report->WeeklyReports();
  const auto& oldest = *weeks.back();
  // The column follows from the start date. A Wednesday start gives index 2, and the oldest week
  // then lists 7 - 2 = 5 days.
  EXPECT_EQ(oldest.FirstDailyIndex,
            Extensions::DateExtensions::IndexOfDay(report->From(), Engine::DayOfWeek::Monday));
  EXPECT_EQ(oldest.Data->DailyReports().size(), static_cast<std::size_t>(7 - oldest.FirstDailyIndex));
  EXPECT_EQ(oldest.Data->DailyReports().front().Date, report->From());
  EXPECT_EQ(weeks.front()->Data->DailyReports().back().Date,
            Local(2025, 1, 2));  // the current week ends today
  EXPECT_FALSE(oldest.Data->PreviousTimeSpent);
  EXPECT_FALSE(weeks.front()->Data->NextTimeSpent);
  // Holds only if the report has at least two weeks, so p1's start must lie before Monday 12-30; a
  // start exactly three days back would leave a single week.
  EXPECT_TRUE(weeks.front()->Data->PreviousTimeSpent);
  // The mock's lifetime count is the plain sum of its weeks' counts.
  int32_t keywords = 0;
  for (const auto& week : weeks) keywords += week->Data->TotalKeywordCount;
  EXPECT_EQ(report->LifetimeKeywordCount, keywords);
  // Mock weeks carry their numbers from the start, so asking for one returns the stored object. An
  // index equal to the number of weeks is the first one out of range.
  EXPECT_EQ(mock.GetWeeklyDataForReport(report, 0).Result(), weeks.front()->Data);
  EXPECT_THROW(mock.GetWeeklyDataForReport(report, static_cast<int>(weeks.size())),
               Engine::ArgumentOutOfRangeException);
}

// Runs on hand-made weeks with fixed dates, so it needs neither the fixture's clock nor its
// records.
TEST(DailyMetricsModelTest, BoundariesOfEveryWeekFromTheirNeighbours) {
  using Model::DailyReportModel;
  // Only the first and last day get values, since the boundary pass reads just those; the five
  // days between stay at zero.
  auto week = [](DateTime from, double firstMinutes, double lastMinutes, int firstWords, int lastWords) {
    auto w = std::make_shared<Model::DailyMetrics::DailyMetricsWeeklyModel>();
    w->From = from;
    w->Until = from.AddDays(7);
    std::vector<DailyReportModel> days(7, DailyReportModel{from, TimeSpan::Zero(), 0, {}});
    days.front() = {from, TimeSpan::FromMinutes(firstMinutes), firstWords, {}};
    days.back() = {from.AddDays(6), TimeSpan::FromMinutes(lastMinutes), lastWords, {}};
    w->Data = std::make_shared<DailyMetricsDataModel>(0, days, std::vector<Model::LevelReportModel>{});
    return w;
  };
  auto older = week(DateTime(2025, 1, 6), 2, 4, 1, 3);
  auto newer = week(DateTime(2025, 1, 13), 10, 20, 5, 7);
  // The weeks are passed oldest first, so the next check fails unless the constructor sorts them.
  // The boundary pass depends on that order too.
  DailyMetricsReportModel report({}, DateTime(2025, 1, 6), DateTime(2025, 1, 19), {older, newer});
  EXPECT_EQ(report.WeeklyReports()[0], newer);
  report.UpdateAllWeeksPreviousAndNextValues();
  EXPECT_EQ(newer->Data->PreviousTimeSpent, 7.0f);  // (4 + 10) / 2
  EXPECT_EQ(newer->Data->PreviousWordCount, 4.0f);  // (3 + 5) / 2
  EXPECT_FALSE(newer->Data->NextTimeSpent);
  EXPECT_EQ(older->Data->NextTimeSpent, 7.0f);  // (10 + 4) / 2
  EXPECT_EQ(older->Data->NextWordCount, 4.0f);  // (5 + 3) / 2
  EXPECT_FALSE(older->Data->PreviousTimeSpent);
}

}  // namespace
}  // namespace VazDashboard::Repository::DailyMetrics
