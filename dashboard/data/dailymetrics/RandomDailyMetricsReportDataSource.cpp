/*
 * Makes up a whole report in one call: it seeds the generator, draws a start day, then draws
 * minutes and words for each day of each week. Totals and neighbouring values are derived from
 * those draws, so the report agrees with itself. GetWeeklyDataForReport only hands out what
 * GetAsync stored.
 */
#include "dashboard/data/dailymetrics/RandomDailyMetricsReportDataSource.h"

#include <algorithm>

#include "dashboard/data/base/ReportWeeks.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"

namespace VazDashboard::Repository::DailyMetrics {

using Engine::DateTime;
using Model::DailyReportModel;
using Model::DailyMetrics::DailyMetricsWeeklyModel;

Engine::Task<std::shared_ptr<DailyMetricsReportModel>> RandomDailyMetricsReportDataSource::GetAsync(
    const ProfileProgramID& id) {
  // The draws below must keep their number and order, or the same key gives other numbers. The
  // dates still move along with today.
  Engine::Random::InitState(id.GetHashCode());
  auto today = DateTime::Today();
  // An exclusive end, so that today gets a day of its own: a draw of 10 gives 11 days.
  auto until = today.AddDays(1);
  auto start = today.AddDays(-Engine::Random::Range(3, 100));
  auto weeks = Model::WeeksCovering<DailyMetricsWeeklyModel>(start, today, weekStart);
  for (const auto& week : weeks) {
    auto w = week->From;
    // Counts the empty columns before the first day. The half rounds to whole days: if a clock
    // change makes two days 1.96 long, plain truncation would give 1.
    week->FirstDailyIndex = w < start ? static_cast<int32_t>((start - w).TotalDays() + 0.5) : 0;
    std::vector<DailyReportModel> days;
    int32_t keywords = 0;
    // Clipped at both ends, so the first week may start late and the last one stops after today.
    for (auto d = std::max(w, start); d < std::min(w.AddDays(7), until); d = d.AddDays(1)) {
      int minutes = Engine::Random::Range(0, 120);
      int words = Engine::Random::Range(0, 100);
      keywords += words;
      days.push_back({d, Engine::TimeSpan::FromMinutes(minutes), words, std::string("zentri")});
    }
    week->Data = std::make_shared<DailyMetricsDataModel>(keywords, std::move(days),
                                                         std::vector<Model::LevelReportModel>{});
  }
  auto report = std::make_shared<DailyMetricsReportModel>(id, start, until, weeks);
  // The report and this list share the week objects, so the lifetime totals are the sums of what
  // the weeks show.
  for (const auto& week : weeks) {
    report->LifetimeKeywordCount += week->Data->TotalKeywordCount;
    report->LifetimeTimeSpent += week->Data->TotalTimeSpent;
  }
  // Comes last, when each week has its Data.
  report->UpdateAllWeeksPreviousAndNextValues();
  return Engine::Task<>::FromResult(report);
}

Engine::Task<std::vector<std::shared_ptr<DailyMetricsReportModel>>>
RandomDailyMetricsReportDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<DailyMetricsReportModel>>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

Engine::Task<std::shared_ptr<DailyMetricsDataModel>>
RandomDailyMetricsReportDataSource::GetWeeklyDataForReport(
    const std::shared_ptr<DailyMetricsReportModel>& report, int weekIndex) {
  if (weekIndex < 0 || static_cast<std::size_t>(weekIndex) >= report->WeeklyReports().size())
    throw Engine::ArgumentOutOfRangeException("weekIndex", std::to_string(weekIndex));
  return Engine::Task<>::FromResult(report->WeeklyReports()[static_cast<std::size_t>(weekIndex)]->Data);
}

}  // namespace VazDashboard::Repository::DailyMetrics
