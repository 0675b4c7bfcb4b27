/*
 * Runs the real data source, and in the last test the repository as well, against a fake speech
 * service and fake records. The clock stands at Thursday 2025-01-02 and weeks start on Monday, so
 * the expected week starts and day positions can be written as fixed dates. The source works in a
 * later turn of the main thread and the fake service answers from a pool thread; tests therefore
 * wait with StepUntilDone before reading a result.
 */
#include "dashboard/data/SpeechScoreDailyMetrics.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "platform/runtime/Errors.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Model::SpeechAnalysis::SpeechScoreModel;

// The default hour is noon, well away from midnight, so a score built without an hour falls
// clearly inside its day.
DateTime Local(int y, int m, int d, int h = 12) { return DateTime(y, m, d, h, 0, 0, DateTimeKind::Local); }
// SpeechScoreModel takes UTC milliseconds and shows local time, so the local test time has to be
// converted first.
int64_t Ms(const DateTime& local) { return local.ToUniversalTime().ToUnixTimeMilliseconds(); }
SpeechScoreModel Score(float score, const DateTime& at) {
  return SpeechScoreModel("f", "a cat", score, Ms(at), "talk", "", "speak", 1);
}

// The latest scores, newest first, as the speech service lists them; or a failure.
class FakeSpeechAnalysis : public Services::ISpeechAnalysisService {
 public:
  std::vector<SpeechScoreModel> scores;
  bool fail = false;
  // Keeps the count the source asked for, so a test can check the limit itself and not only its
  // effect.
  int askedCount = 0;
  Engine::Task<Services::SpeechAnalyses> GetSpeechAnalysisKeywords(const std::string&) override { return {}; }
  Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAsync(const std::string&) override { return {}; }
  Engine::Task<void> UploadAsync(const std::string&, std::shared_ptr<Engine::AudioClip>, const std::string&,
                                 const std::string&) override {
    return Engine::Task<>::CompletedTask();
  }
  Engine::Task<SpeechScoreRepository::SpeechScores> GetMostRecentAsync(const std::string&, int count) override {
    askedCount = count;
    if (fail)
      return Engine::Task<>::FromException<SpeechScoreRepository::SpeechScores>(
          std::make_exception_ptr(Engine::IOException("speech service down")));
    // Cuts the list as a service with a limit would: 150 scores and a count of 100 give the first
    // 100, while 2 scores give 2. The cut keeps the newest only if the test lists them first.
    std::vector<SpeechScoreModel> latest(scores.begin(), scores.begin() + std::min<size_t>(count, scores.size()));
    // The lambda owns a copy, so a test may replace scores afterwards without touching data the
    // pool thread is reading.
    return Engine::Task<>::Run([latest] { return latest; });  // answered on a pool thread
  }
};

// The learning records' first day, or none.
class FirstDay : public VeskData::OfflineDataCollection {
 public:
  std::optional<DateTime> first;
  // Hands the date out in UTC because the source converts it to local time; the end of the range
  // stays empty, as the source reads only the first part.
  std::pair<VeskData::OptTime, VeskData::OptTime> GetDateRange(const VeskData::OptText&, const VeskData::OptText&) override {
    return {first ? std::optional(first->ToUniversalTime()) : std::nullopt, std::nullopt};
  }
};

class SpeechScoreDailyMetricsTest : public DashboardTest {
 protected:
  void SetUp() override {
    DashboardTest::SetUp();
    clock->Set(Local(2025, 1, 2));  // a Thursday
  }
  ReportPtr Report() {
    auto task = source->GetAsync(Model::ProfileProgramID("p1", "talk"));
    EXPECT_FALSE(task.IsCompleted());  // read in a later turn
    EXPECT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  // Needs no stepping: the source computes a week on the calling thread and returns a finished
  // task.
  DataPtr Week(const ReportPtr& report, int index) { return source->GetWeeklyDataForReport(report, index).Result(); }

  // Declaration order matters from here on: scopedClock needs the clock, and source needs records
  // and speech, so each must come after what it is built from.
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::ScopedClock scopedClock{clock};
  std::shared_ptr<FakeSpeechAnalysis> speech = std::make_shared<FakeSpeechAnalysis>();
  std::shared_ptr<FirstDay> records = std::make_shared<FirstDay>();
  std::shared_ptr<LocalSpeechScoreDailyMetricsReportDataSource> source =
      std::make_shared<LocalSpeechScoreDailyMetricsReportDataSource>(records, Engine::DayOfWeek::Monday, speech);
};

TEST_F(SpeechScoreDailyMetricsTest, SilentDaysCountAsZeroInTheWeeksAccuracy) {
  speech->scores = {Score(0.7f, Local(2024, 12, 31, 18)), Score(0.5f, Local(2024, 12, 31, 9))};
  auto report = Report();
  ASSERT_EQ(report->WeeklyReports().size(), 1u);  // the week from Monday 12-30
  EXPECT_EQ(report->WeeklyReports()[0]->From, Local(2024, 12, 30, 0));
  auto week = Week(report, 0);
  ASSERT_EQ(week->DailyReports().size(), 7u);
  // Index 1 is Tuesday 12-31, where 0.7 and 0.5 average to 60. The week has all seven days
  // although today is its fourth, so the divisor below is 7.
  EXPECT_FLOAT_EQ(week->DailyReports()[1].AvgAccuracy(), 60.0f);
  EXPECT_EQ(week->DailyReports()[1].SpeechScoreModels().size(), 2u);
  EXPECT_EQ(week->TotalSpeechCount, 2);
  EXPECT_FLOAT_EQ(week->TotalAccuracy, 60.0f / 7.0f);
  EXPECT_EQ(report->LifetimeSpeechCount, 2);
  EXPECT_FLOAT_EQ(report->LifetimeAccuracy, 60.0f);
  EXPECT_FALSE(week->PreviousSpeechCount || week->NextSpeechCount);  // the live source leaves the ends open
  EXPECT_EQ(Week(report, 0), week);                                  // reused within five minutes
  // The report has one week, so index 1 is already out of range; the throw comes from the call
  // itself, hence no Result().
  EXPECT_THROW(source->GetWeeklyDataForReport(report, 1), Engine::ArgumentOutOfRangeException);
}

TEST_F(SpeechScoreDailyMetricsTest, OnlyTheHundredLatestScoresCountAndTheirOldestStartsTheWeeks) {
  records->first = Local(2024, 6, 3);  // records go back further than the scores
  // The 50 oldest scores are low on purpose: counted in, they would pull the mean from 80 down to
  // about 56.7. The 100th score has i = 99, and 99 days before 2025-01-02 is 2024-09-25.
  for (int i = 0; i < 150; ++i) speech->scores.push_back(Score(i < 100 ? 0.8f : 0.1f, Local(2025, 1, 2).AddDays(-i)));
  auto report = Report();
  EXPECT_EQ(speech->askedCount, 100);
  EXPECT_EQ(report->LifetimeSpeechCount, 100);
  EXPECT_FLOAT_EQ(report->LifetimeAccuracy, 80.0f);
  // The 100th score is on 2024-09-25 (a Wednesday): weeks from Monday 09-23.
  EXPECT_EQ(report->From(), Local(2024, 9, 25, 0));
  EXPECT_EQ(report->WeeklyReports().back()->From, Local(2024, 9, 23, 0));
  EXPECT_EQ(report->WeeklyReports().front()->From, Local(2024, 12, 30, 0));
}

TEST_F(SpeechScoreDailyMetricsTest, RecordsWithoutScoresGiveEmptyWeeksFromTheFirstRecord) {
  records->first = Local(2024, 12, 25);
  auto report = Report();
  ASSERT_EQ(report->WeeklyReports().size(), 2u);
  // The first record is on a Wednesday, so its week starts two days earlier, on Monday 12-23; the
  // second week is the one holding today.
  EXPECT_EQ(report->WeeklyReports()[1]->From, Local(2024, 12, 23, 0));
  EXPECT_EQ(report->LifetimeSpeechCount, 0);
  EXPECT_EQ(Week(report, 1)->TotalSpeechCount, 0);
  EXPECT_FLOAT_EQ(Week(report, 1)->TotalAccuracy, 0.0f);
  // Nothing at all: the one current week, today's place in it marked.
  records->first.reset();
  auto empty = Report();
  ASSERT_EQ(empty->WeeklyReports().size(), 1u);
  // Counted from Monday as 0, Thursday is 3.
  EXPECT_EQ(empty->WeeklyReports()[0]->FirstDailyIndex, 3);
  EXPECT_EQ(empty->From(), empty->Until());
}

TEST_F(SpeechScoreDailyMetricsTest, AFailingSpeechServiceFailsTheReport) {
  speech->fail = true;
  auto task = source->GetAsync(Model::ProfileProgramID("p1", {}));
  ASSERT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
  // The service's own exception type has to come through the source's catch blocks unchanged.
  EXPECT_THROW(task.Result(), Engine::IOException);
  EXPECT_THROW(source->GetAllAsync().Result(), Engine::NotImplementedException);
}

TEST_F(SpeechScoreDailyMetricsTest, BoundaryValuesMeetHalfway) {
  using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel;
  std::vector<SpeechAnalysisDailyReportModel> days;
  // With a single day, the first and the last day are the same, so both updates start from 4
  // sentences at 50 percent.
  days.emplace_back(Local(2025, 1, 1, 0), std::vector<SpeechScoreModel>(4, Score(0.5f, Local(2025, 1, 1))));
  SpeechAnalysisDailyMetricsDataModel data(std::move(days));
  data.UpdatePreviousValues(3, 20.0f);
  data.UpdateNextValues(4, 50.0f);
  EXPECT_EQ(data.PreviousSpeechCount, 3);  // (3 + 4) / 2 truncated
  EXPECT_FLOAT_EQ(*data.PreviousAccuracy, 35.0f);
  EXPECT_EQ(data.NextSpeechCount, 4);
  EXPECT_FLOAT_EQ(*data.NextAccuracy, 50.0f);
}

TEST_F(SpeechScoreDailyMetricsTest, ChoosingAnotherProfileLoadsItsNewestWeekEvenWhenWeekZeroWasSelected) {
  auto repository = std::make_shared<SpeechScoreDailyMetricsReportRepository>(source);
  // Both live values are taken before a profile is chosen, so the test sees them change rather
  // than being created with the final numbers.
  auto count = repository->WeeklySpeechCount();
  auto lifetime = repository->TotalSpeechCount();
  speech->scores = {Score(0.9f, Local(2025, 1, 1))};
  auto first = repository->SetSelectedProfileProgramID(Model::ProfileProgramID("p1", {}));
  // Waiting for the task alone is not enough: the week's numbers are computed separately on a pool
  // thread and reach the live count on their own.
  ASSERT_TRUE(StepUntilDone([&] { return first.IsCompleted() && count->Value() == 1; }));
  EXPECT_EQ(repository->SelectedWeekIndex()->Value(), 0);
  // Two scores fall in the week of 12-30 and one in the week of 12-23. The first two are not in
  // newest-first order, which does no harm here: the source takes only the last entry as the
  // oldest and sorts scores into days by date.
  speech->scores = {Score(0.9f, Local(2025, 1, 1)), Score(0.4f, Local(2025, 1, 2)), Score(0.4f, Local(2024, 12, 24))};
  auto second = repository->SetSelectedProfileProgramID(Model::ProfileProgramID("p2", {}));
  ASSERT_TRUE(StepUntilDone([&] { return second.IsCompleted() && count->Value() == 2; }));
  EXPECT_EQ(lifetime->Value(), 3);
  ASSERT_TRUE(StepUntilDone([&] { return repository->PreviousWeekReport()->Value() != nullptr; }));
  EXPECT_EQ(repository->PreviousWeekReport()->Value()->Data()->TotalSpeechCount, 1);
  // Index 1 is the older week with its single sentence. No week lies before it, so the previous
  // week becomes null.
  repository->SetWeekIndex(1);
  ASSERT_TRUE(StepUntilDone([&] { return count->Value() == 1; }));
  EXPECT_TRUE(StepUntilDone([&] { return repository->PreviousWeekReport()->Value() == nullptr; }));
}

}  // namespace
}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
