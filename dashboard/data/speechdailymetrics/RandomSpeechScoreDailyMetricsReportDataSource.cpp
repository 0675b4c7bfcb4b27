/*
 * Makes up a complete speech report from random numbers seeded by the requested id. GetAsync fills
 * each week at once and returns a finished task, so the weekly call has nothing to compute and
 * hands out what the report already holds.
 */
#include "dashboard/data/speechdailymetrics/RandomSpeechScoreDailyMetricsReportDataSource.h"

#include <algorithm>

#include "dashboard/data/base/ReportWeeks.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Engine::DateTime;
using Model::SpeechAnalysis::SpeechScoreModel;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel;

Engine::Task<ReportPtr> RandomSpeechScoreDailyMetricsReportDataSource::GetAsync(const ProfileProgramID& id) {
  // Seeding by id gives the same id the same numbers again on the same day. The draws below depend
  // on their order, so adding or moving one changes the values after it.
  Engine::Random::InitState(id.GetHashCode());
  auto today = DateTime::Today();
  auto until = today.AddDays(1);
  auto start = today.AddDays(-Engine::Random::Range(3, 100));
  auto weeks = Model::WeeksCovering<SpeechAnalysisDailyMetricsWeeklyModel>(start, today, weekStart);
  for (const auto& week : weeks) {
    auto w = week->From;
    // The number of columns before the first day: a week from Monday with a start on Wednesday
    // gives 2. Adding 0.5 before the cast rounds to the nearest day, so 1.96 becomes 2 and not 1.
    week->FirstDailyIndex = w < start ? static_cast<int32_t>((start - w).TotalDays() + 0.5) : 0;
    std::vector<SpeechAnalysisDailyReportModel> days;
    // Clips the first week to start and the last one to today, as until is tomorrow and excluded.
    for (auto d = std::max(w, start); d < std::min(w.AddDays(7), until); d = d.AddDays(1)) {
      const int count = Engine::Random::Range(0, 20);
      std::vector<SpeechScoreModel> scores;
      for (int i = 0; i < count; ++i) {
        const int t = Engine::Random::Range(0, 120);
        const int s = Engine::Random::Range(0, 100);
        const float f = Engine::Random::Range(1.0f, 100.0f);
        // Scores are fractions, so a drawn 73 becomes 0.73.
        scores.emplace_back(Engine::Format("filekey{0}", f), "sentence", s * 0.01f, t, "zentri", "STEM",
                            "activityType", 2);
      }
      days.emplace_back(d, std::move(scores));
    }
    week->SetData(std::make_shared<SpeechAnalysisDailyMetricsDataModel>(std::move(days)));
  }
  auto report = std::make_shared<SpeechAnalysisDailyMetricsReportModel>(id, start, until, weeks);
  // Averages the weekly accuracies with equal weight, however many sentences each week has: 80 and
  // 60 give 70.
  float accuracies = 0;
  for (const auto& week : weeks) {
    report->LifetimeSpeechCount += week->Data()->TotalSpeechCount;
    accuracies += week->Data()->TotalAccuracy;
  }
  if (!weeks.empty()) report->LifetimeAccuracy = accuracies / static_cast<float>(weeks.size());
  // Comes after the loops, when each week has its data.
  report->UpdateAllWeeksPreviousAndNextValues();
  return Engine::Task<>::FromResult(report);
}

Engine::Task<std::vector<ReportPtr>> RandomSpeechScoreDailyMetricsReportDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<ReportPtr>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

// Returns the data GetAsync stored in the week, without checking its age. An index outside the
// weeks throws from the call itself.
Engine::Task<DataPtr> RandomSpeechScoreDailyMetricsReportDataSource::GetWeeklyDataForReport(
    const ReportPtr& report, int weekIndex) {
  if (weekIndex < 0 || static_cast<std::size_t>(weekIndex) >= report->WeeklyReports().size())
    throw Engine::ArgumentOutOfRangeException("weekIndex", std::to_string(weekIndex));
  return Engine::Task<>::FromResult(report->WeeklyReports()[static_cast<std::size_t>(weekIndex)]->Data());
}

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
