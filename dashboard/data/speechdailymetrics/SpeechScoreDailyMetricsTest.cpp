/*
 * Tests the live source, the mock source, the repository and the graph mapper against a clock
 * fixed to one Thursday. Fakes stand in for the speech service and the learning records, and tests
 * change them before asking for a report. Live reports finish only in a later turn, so tests step
 * until the task is done before reading it. Weeks start on Monday throughout, which the expected
 * dates and indices depend on.
 */
#include "dashboard/data/speechdailymetrics/LocalSpeechScoreDailyMetricsReportDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyReportModel.h"
#include "dashboard/data/speechdailymetrics/SpeechScoreDailyMetricsReportRepository.h"

#include "dashboard/data/speechdailymetrics/RandomSpeechScoreDailyMetricsReportDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportMapper.h"

#include <gtest/gtest.h>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/core/DateExtensions.h"
#include "platform/runtime/Errors.h"
#include "records/database/OfflineDataCollection.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Model::SpeechAnalysis::SpeechScoreModel;

// Noon is the default, well away from both day boundaries; tests pass 0 where a day's start is
// expected.
DateTime Local(int y, int m, int d, int h = 12) { return DateTime(y, m, d, h, 0, 0, DateTimeKind::Local); }
// Goes through UTC because Unix milliseconds count from a UTC epoch.
int64_t Ms(const DateTime& local) { return local.ToUniversalTime().ToUnixTimeMilliseconds(); }
// Only the score and its time matter to these tests; the other arguments are fixed fillers.
SpeechScoreModel Score(float score, const DateTime& at) {
  return SpeechScoreModel("f", "a cat", score, Ms(at), "talk", "", "speak", 1);
}

// The latest scores, newest first, as the speech service lists them; or a failure.
class FakeSpeechAnalysis : public Services::ISpeechAnalysisService {
 public:
  std::vector<SpeechScoreModel> scores;
  bool fail = false;
  // Keeps the requested count, so a test can check the limit the source asks for.
  int askedCount = 0;
  // This and the next two methods exist only to satisfy the interface.
  Engine::Task<Services::SpeechAnalyses> GetSpeechAnalysisKeywords(const std::string&) override { return {}; }
  Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAsync(const std::string&) override { return {}; }
  Engine::Task<void> UploadAsync(const std::string&, std::shared_ptr<Engine::AudioClip>, const std::string&,
                                 const std::string&) override {
    return Engine::Task<>::CompletedTask();
  }
  Engine::Task<SpeechScoreRepository::SpeechScores> GetMostRecentAsync(const std::string&,
                                                                       int count) override {
    // Recorded before the failure branch, so it is set even when the request fails.
    askedCount = count;
    // The error travels inside the returned task instead of being thrown by the call, so it has to
    // pass through the source's asynchronous path.
    if (fail)
      return Engine::Task<>::FromException<SpeechScoreRepository::SpeechScores>(
          std::make_exception_ptr(Engine::IOException("speech service down")));
    // Takes no more than there are: of 150 scores a count of 100 gives the first 100, of 2 it
    // gives both. Being a copy, it is unaffected when a test replaces the scores while the pool
    // thread answers.
    std::vector<SpeechScoreModel> latest(scores.begin(),
                                         scores.begin() + std::min<size_t>(count, scores.size()));
    return Engine::Task<>::Run([latest] { return latest; });  // answered on a pool thread
  }
};

// The learning records' first day, or none.
class FirstDay : public ::VeskData::OfflineDataCollection {
 public:
  std::optional<DateTime> first;
  std::pair<::VeskData::OptTime, ::VeskData::OptTime> GetDateRange(const ::VeskData::OptText&,
                                                                   const ::VeskData::OptText&) override {
    // Only the start of the range is given, in UTC; the end is always absent.
    return {first ? std::optional(first->ToUniversalTime()) : std::nullopt, std::nullopt};
  }
};

class SpeechScoreDailyMetricsTest : public DashboardTest {
 protected:
  // Today's week therefore runs from Monday 30 December to Sunday 5 January, with today at index
  // 3.
  void SetUp() override {
    DashboardTest::SetUp();
    clock->Set(Local(2025, 1, 2));  // a Thursday
  }
  // Loads the report of one fixed key, which is enough for tests that vary only the fakes.
  ReportPtr Report() {
    auto task = source->GetAsync(Model::ProfileProgramID("p1", "talk"));
    EXPECT_FALSE(task.IsCompleted());  // read in a later turn
    EXPECT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
    return task.Result();
  }
  DataPtr Week(const ReportPtr& report, int index) {
    // Takes the result without stepping any turns, unlike Report().
    return source->GetWeeklyDataForReport(report, index).Result();
  }

  // Member order matters from here on: the scoped clock is initialised from the clock, and the
  // source from the records and the speech fake, so those must be declared first.
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Engine::ScopedClock scopedClock{clock};
  std::shared_ptr<FakeSpeechAnalysis> speech = std::make_shared<FakeSpeechAnalysis>();
  std::shared_ptr<FirstDay> records = std::make_shared<FirstDay>();
  std::shared_ptr<LocalSpeechScoreDailyMetricsReportDataSource> source =
      std::make_shared<LocalSpeechScoreDailyMetricsReportDataSource>(records, Engine::DayOfWeek::Monday,
                                                                     speech);
};

TEST_F(SpeechScoreDailyMetricsTest, SilentDaysCountAsZeroInTheWeeksAccuracy) {
  // Both scores fall on Tuesday, which is index 1 of a week starting on Monday.
  speech->scores = {Score(0.7f, Local(2024, 12, 31, 18)), Score(0.5f, Local(2024, 12, 31, 9))};
  auto report = Report();
  ASSERT_EQ(report->WeeklyReports().size(), 1u);  // the week from Monday 12-30
  EXPECT_EQ(report->WeeklyReports()[0]->From, Local(2024, 12, 30, 0));
  auto week = Week(report, 0);
  ASSERT_EQ(week->DailyReports().size(), 7u);
  EXPECT_FLOAT_EQ(week->DailyReports()[1].AvgAccuracy(), 60.0f);
  EXPECT_EQ(week->DailyReports()[1].SpeechScoreModels().size(), 2u);
  EXPECT_EQ(week->TotalSpeechCount, 2);
  // The same two scores give two accuracies: the week divides the day's 60 by seven days, about
  // 8.57, while the lifetime value averages the scores themselves and stays 60.
  EXPECT_FLOAT_EQ(week->TotalAccuracy, 60.0f / 7.0f);
  EXPECT_EQ(report->LifetimeSpeechCount, 2);
  EXPECT_FLOAT_EQ(report->LifetimeAccuracy, 60.0f);
  EXPECT_FALSE(week->PreviousSpeechCount || week->NextSpeechCount);  // the live source leaves the ends open
  // Compares pointers, so it shows that the same object came back and not merely equal numbers.
  EXPECT_EQ(Week(report, 0), week);                                  // reused within five minutes
  // With one week, index 1 is the first past the end. The call itself has to throw, as the task's
  // result is never read.
  EXPECT_THROW(source->GetWeeklyDataForReport(report, 1), Engine::ArgumentOutOfRangeException);
}

TEST_F(SpeechScoreDailyMetricsTest, OnlyTheHundredLatestScoresCountAndTheirOldestStartsTheWeeks) {
  records->first = Local(2024, 6, 3);  // records go back further than the scores
  // One score a day going back. The older 50 are low on purpose: were they counted, the mean would
  // be (100 * 80 + 50 * 10) / 150, about 56.7, instead of 80.
  for (int i = 0; i < 150; ++i)
    speech->scores.push_back(Score(i < 100 ? 0.8f : 0.1f, Local(2025, 1, 2).AddDays(-i)));
  auto report = Report();
  EXPECT_EQ(speech->askedCount, 100);
  EXPECT_EQ(report->LifetimeSpeechCount, 100);
  EXPECT_FLOAT_EQ(report->LifetimeAccuracy, 80.0f);
  // The 100th score is on 2024-09-25 (a Wednesday): weeks from Monday 09-23.
  EXPECT_EQ(report->From(), Local(2024, 9, 25, 0));
  // Newest first means that back() is the oldest week and front() the current one.
  EXPECT_EQ(report->WeeklyReports().back()->From, Local(2024, 9, 23, 0));
  EXPECT_EQ(report->WeeklyReports().front()->From, Local(2024, 12, 30, 0));
}

TEST_F(SpeechScoreDailyMetricsTest, RecordsWithoutScoresGiveEmptyWeeksFromTheFirstRecord) {
  // A Wednesday, so the weeks are the one from Monday 23 December and the current one.
  records->first = Local(2024, 12, 25);
  auto report = Report();
  ASSERT_EQ(report->WeeklyReports().size(), 2u);
  EXPECT_EQ(report->WeeklyReports()[1]->From, Local(2024, 12, 23, 0));
  EXPECT_EQ(report->LifetimeSpeechCount, 0);
  EXPECT_EQ(Week(report, 1)->TotalSpeechCount, 0);
  // A week of silent days gives 0 and not a division error.
  EXPECT_FLOAT_EQ(Week(report, 1)->TotalAccuracy, 0.0f);
  // Nothing at all: the one current week, today's place in it marked.
  records->first.reset();
  // Asks again with the same key, so the source has to notice that the first record is gone.
  auto empty = Report();
  ASSERT_EQ(empty->WeeklyReports().size(), 1u);
  // Counting from Monday as 0, Thursday is 3.
  EXPECT_EQ(empty->WeeklyReports()[0]->FirstDailyIndex, 3);
  // With neither records nor scores the period has no length, yet one week is still listed.
  EXPECT_EQ(empty->From(), empty->Until());
  // Its days start today (Thursday) and end with the week's Sunday: none drawn past the week.
  auto days = Week(empty, 0)->DailyReports();
  ASSERT_EQ(days.size(), 4u);
  EXPECT_EQ(days.front().Date(), Local(2025, 1, 2, 0));
  EXPECT_EQ(days.back().Date(), Local(2025, 1, 5, 0));
}

TEST_F(SpeechScoreDailyMetricsTest, AFailingSpeechServiceFailsTheReport) {
  speech->fail = true;
  auto task = source->GetAsync(Model::ProfileProgramID("p1", {}));
  // An assertion and not an expectation, so that Result() is not reached with an unfinished task.
  ASSERT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
  EXPECT_THROW(task.Result(), Engine::IOException);
  // Asking for all reports gives a different error from the service's, which shows that it is not
  // simply the same failure passed on.
  EXPECT_THROW(source->GetAllAsync().Result(), Engine::NotImplementedException);
}

TEST_F(SpeechScoreDailyMetricsTest, BoundaryValuesMeetHalfway) {
  using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel;
  std::vector<SpeechAnalysisDailyReportModel> days;
  // Four equal scores make one day with 4 sentences at 50 percent. Being alone, it is both the
  // first and the last day, so both updates blend with it.
  days.emplace_back(Local(2025, 1, 1, 0), std::vector<SpeechScoreModel>(4, Score(0.5f, Local(2025, 1, 1))));
  SpeechAnalysisDailyMetricsDataModel data(std::move(days));
  data.UpdatePreviousValues(3, 20.0f);
  data.UpdateNextValues(4, 50.0f);
  // Comparing the optional directly also fails if it is unset. The accuracy below is (20 + 50) / 2
  // = 35.
  EXPECT_EQ(data.PreviousSpeechCount, 3);  // (3 + 4) / 2 truncated
  EXPECT_FLOAT_EQ(*data.PreviousAccuracy, 35.0f);
  // Equal values on both sides stay as they are: 4 with 4, and 50 with 50.
  EXPECT_EQ(data.NextSpeechCount, 4);
  EXPECT_FLOAT_EQ(*data.NextAccuracy, 50.0f);
}

// Both selections end at week index 0, so the index alone cannot show that the second profile was
// loaded; the changed counts do.
TEST_F(SpeechScoreDailyMetricsTest, ChoosingAnotherProfileLoadsItsNewestWeekEvenWhenWeekZeroWasSelected) {
  auto repository = std::make_shared<SpeechScoreDailyMetricsReportRepository>(source);
  // Both live values are taken before anything is selected, so they have to follow every later
  // selection.
  auto count = repository->WeeklySpeechCount();
  auto lifetime = repository->TotalSpeechCount();
  speech->scores = {Score(0.9f, Local(2025, 1, 1))};
  auto first = repository->SetSelectedProfileProgramID(Model::ProfileProgramID("p1", {}));
  // Waits for the count as well as the task, because the week's numbers are posted by the loader
  // and may arrive separately.
  ASSERT_TRUE(StepUntilDone([&] { return first.IsCompleted() && count->Value() == 1; }));
  EXPECT_EQ(repository->SelectedWeekIndex()->Value(), 0);
  // Two scores fall in the current week and one in the week from 23 December, giving a weekly
  // count of 2, a lifetime count of 3 and 1 for the previous week.
  speech->scores = {Score(0.9f, Local(2025, 1, 1)), Score(0.4f, Local(2025, 1, 2)),
                    Score(0.4f, Local(2024, 12, 24))};
  auto second = repository->SetSelectedProfileProgramID(Model::ProfileProgramID("p2", {}));
  ASSERT_TRUE(StepUntilDone([&] { return second.IsCompleted() && count->Value() == 2; }));
  EXPECT_EQ(lifetime->Value(), 3);
  // Waited for on its own, as the previous week may arrive later than the selected one.
  ASSERT_TRUE(StepUntilDone([&] { return repository->PreviousWeekReport()->Value() != nullptr; }));
  EXPECT_EQ(repository->PreviousWeekReport()->Value()->Data()->TotalSpeechCount, 1);
  // Week 1 is the older of the two: its count is 1, and no week lies before it, so the previous
  // one turns null.
  repository->SetWeekIndex(1);
  ASSERT_TRUE(StepUntilDone([&] { return count->Value() == 1; }));
  EXPECT_TRUE(StepUntilDone([&] { return repository->PreviousWeekReport()->Value() == nullptr; }));
}

TEST_F(SpeechScoreDailyMetricsTest, GraphsMarkTodayAndAFirstPointWithoutALineFromTheLeft) {
  using Mapper = Mappers::SpeechAnalysisDailyMetricsReportMapper;
  using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel;
  const auto wednesday = Local(2025, 1, 1, 0);
  // Builds a week by hand with two days: two sentences averaging 60, then a silent day. The flags
  // leave out its numbers or its previous value.
  auto weekOf = [&](DateTime from, bool withData, bool withPrevious) {
    auto week = std::make_shared<SpeechAnalysisDailyMetricsWeeklyModel>();
    week->From = from;
    week->Until = from.AddDays(7);
    if (withData) {
      std::vector<SpeechAnalysisDailyReportModel> days;
      days.emplace_back(from, std::vector<SpeechScoreModel>{Score(0.5f, from), Score(0.7f, from)});
      days.emplace_back(from.AddDays(1), std::vector<SpeechScoreModel>{});
      auto data = std::make_shared<SpeechAnalysisDailyMetricsDataModel>(std::move(days));
      // The accuracy is blended too: (10 + 60) / 2 = 35, which the accuracy graph is checked
      // against below.
      if (withPrevious) data->UpdatePreviousValues(4, 10.0f);  // halfway to the first day's 2: 3
      week->SetData(data);
    }
    return week;
  };
  struct Case {
    DateTime from;
    bool data, previous;
    // Order counts: today's column comes first, then 0 for a first point that no line reaches from
    // the left.
    std::vector<int> highlights;
  };
  // In the week from 30 December, Wednesday is column 2; the week from 23 December is past and has
  // no today. Column 0 is marked whenever there is no previous value, even in the two cases
  // without any numbers.
  const Case cases[] = {
      {Local(2024, 12, 30, 0), true, true, {2}},   {Local(2024, 12, 30, 0), true, false, {2, 0}},
      {Local(2024, 12, 23, 0), true, true, {}},    {Local(2024, 12, 23, 0), true, false, {0}},
      {Local(2024, 12, 23, 0), false, false, {0}}, {Local(2024, 12, 30, 0), false, false, {2, 0}},
  };
  for (const auto& c : cases) {
    auto week = weekOf(c.from, c.data, c.previous);
    auto graph = Mapper::ToGraphDataForSpeechCount(*week, wednesday, 7, Engine::DayOfWeek::Monday);
    // The appended text names the failing case by its date and flags.
    EXPECT_EQ(graph.HighlightPoints, c.highlights) << c.from.ToString() << c.data << c.previous;
    EXPECT_EQ(graph.ColumnCount, 7);
    // The silent second day is drawn as 0, while a week without numbers has no points at all.
    EXPECT_EQ(graph.DataPoints, (c.data ? std::vector<float>{2, 0} : std::vector<float>{}));
    EXPECT_EQ(graph.PreviousValue, c.previous ? std::optional<float>(3.0f) : std::nullopt);
  }
  // The same week again, but with percentages: 60 for the first day and 0 for the silent one.
  auto accuracy = Mapper::ToGraphDataForAccuracy(*weekOf(Local(2024, 12, 30, 0), true, true), wednesday, 7,
                                                 Engine::DayOfWeek::Monday);
  EXPECT_EQ(accuracy.DataPoints, (std::vector<float>{60, 0}));
  EXPECT_EQ(accuracy.PreviousValue, 35.0f);
  // On the week-start day without a previous value: today and the first point are both 0.
  EXPECT_EQ(Mapper::ToGraphDataForSpeechCount(*weekOf(Local(2024, 12, 30, 0), true, false),
                                              Local(2024, 12, 30, 0), 7, Engine::DayOfWeek::Monday)
                .HighlightPoints,
            (std::vector<int>{0, 0}));
}

TEST_F(SpeechScoreDailyMetricsTest, MockHistoryIsTheSameForOneKeyAndEndsWithToday) {
  RandomSpeechScoreDailyMetricsReportDataSource mock(Engine::DayOfWeek::Monday);
  // The result is read without stepping any turns, which the mock permits because its task is
  // complete when returned.
  auto a = mock.GetAsync(Model::ProfileProgramID("p1", {})).Result();
  // The repeated call comes straight after the first, so equal numbers show that each call starts
  // the random sequence afresh for its key.
  auto again = mock.GetAsync(Model::ProfileProgramID("p1", {})).Result();
  auto other = mock.GetAsync(Model::ProfileProgramID("p2", {})).Result();
  EXPECT_EQ(a->Until(), Local(2025, 1, 3, 0));  // tomorrow
  ASSERT_EQ(a->WeeklyReports().size(), again->WeeklyReports().size());
  EXPECT_EQ(a->LifetimeSpeechCount, again->LifetimeSpeechCount);
  EXPECT_FLOAT_EQ(a->LifetimeAccuracy, again->LifetimeAccuracy);
  // Either difference is enough, since two keys could happen to share a start date or a count.
  EXPECT_TRUE(a->From() != other->From() || a->LifetimeSpeechCount != other->LifetimeSpeechCount);
  const auto& oldest = *a->WeeklyReports().back();
  // A history may begin in mid-week: starting on a Wednesday gives index 2 and leaves 7 - 2 = 5
  // days in the oldest week.
  EXPECT_EQ(oldest.FirstDailyIndex,
            VazDashboard::Extensions::DateExtensions::IndexOfDay(a->From(), Engine::DayOfWeek::Monday));
  EXPECT_EQ(oldest.Data()->DailyReports().size(), static_cast<size_t>(7 - oldest.FirstDailyIndex));
  const auto& current = *a->WeeklyReports().front();
  // The current week stops at today and does not run on to Sunday.
  EXPECT_EQ(current.Data()->DailyReports().back().Date(), Local(2025, 1, 2, 0));
  // The lifetime count has to equal the sum over the weeks, so no sentence is lost or counted
  // twice at a week's edge.
  int count = 0;
  for (const auto& week : a->WeeklyReports()) count += week->Data()->TotalSpeechCount;
  EXPECT_EQ(a->LifetimeSpeechCount, count);
  // Every week carries its boundary values from its neighbours.
  if (a->WeeklyReports().size() > 1) {
    // Checked only with two weeks or more, because a single week has no older neighbour to take a
    // value from.
    EXPECT_TRUE(current.Data()->PreviousSpeechCount.has_value());
  }
  // Pointer equality again: the mock hands back the week's stored numbers.
  EXPECT_EQ(mock.GetWeeklyDataForReport(a, 0).Result(), current.Data());
  // About three months of history is far fewer than 99 weeks, so this index is out of range for
  // any key.
  EXPECT_THROW(mock.GetWeeklyDataForReport(a, 99), Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
