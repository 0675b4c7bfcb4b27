/*
 * Turns a choice of profile and program into live values. The source's report goes into a shared
 * week selection, and the week and lifetime totals are mapped from what that selection holds.
 * Choosing a week loads its numbers first and posts the week afterwards, so observers receive it
 * with its data in place.
 */
#include "dashboard/data/dailymetrics/DailyMetricsReportRepository.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/Transformations.h"

namespace VazDashboard::Repository::DailyMetrics {

using Model::Data::MutableLiveData;
using Model::Data::Transformations;

using ReportPtr = std::shared_ptr<DailyMetricsReportModel>;

DailyMetricsReportRepository::DailyMetricsReportRepository(std::shared_ptr<IDailyMetricsDataSource> source)
    : BaseRepository(source),
      source(source),
      selection(std::make_shared<WeekSelection<DailyMetricsReportModel, DailyMetricsWeeklyModel>>(
          DailyMetricsReportModel::Empty(),
          [source](const ReportPtr& current, int index,
                   const std::shared_ptr<MutableLiveData<WeekPtr>>& target) {
            // Held by the callback, so the week posted is the one from this report even if another
            // report is selected while the load runs.
            auto week = current->WeeklyReports()[static_cast<std::size_t>(index)];
            // The loaded numbers are ignored in the callback because the source stores them into
            // the week itself.
            ExecuteAsync(
                source->GetWeeklyDataForReport(current, index),
                [target, week](const std::shared_ptr<DailyMetricsDataModel>&) { target->PostValue(week); });
          })) {}

Engine::Task<> DailyMetricsReportRepository::SetSelectedProfileProgramID(const ProfileProgramID& id) {
  // Asks the source directly, not through this class's own GetAsync.
  return selection->Select(source->GetAsync(id));
}

Live<std::vector<WeekPtr>> DailyMetricsReportRepository::WeeklyReports() {
  // Built on first request and kept, so later callers share one mapped value.
  if (!weeklyReports)
    weeklyReports =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->WeeklyReports(); });
  return weeklyReports;
}

Live<Engine::TimeSpan> DailyMetricsReportRepository::WeeklyTimeSpent() {
  if (!weeklyTimeSpent)
    weeklyTimeSpent = Transformations::Map(selection->weeklyReport, [](const WeekPtr& w) {
      // A null week, as after selecting index -1, gives zero.
      return w && w->Data ? w->Data->TotalTimeSpent : Engine::TimeSpan::Zero();
    });
  return weeklyTimeSpent;
}

Live<int> DailyMetricsReportRepository::WeeklyKeywordCount() {
  if (!weeklyKeywordCount)
    weeklyKeywordCount = Transformations::Map(selection->weeklyReport, [](const WeekPtr& w) {
      return w && w->Data ? w->Data->TotalKeywordCount : 0;
    });
  return weeklyKeywordCount;
}

Live<Engine::TimeSpan> DailyMetricsReportRepository::TotalTimeSpent() {
  if (!totalTimeSpent)
    totalTimeSpent =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->LifetimeTimeSpent; });
  return totalTimeSpent;
}

Live<int> DailyMetricsReportRepository::TotalKeywordCount() {
  if (!totalKeywordCount)
    totalKeywordCount =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->LifetimeKeywordCount; });
  return totalKeywordCount;
}

}  // namespace VazDashboard::Repository::DailyMetrics
