/*
 * Keeps the loaded report and the selected week index as live values and derives the other live
 * values from them. Choosing a profile and program clears the report, loads the new one, posts it
 * and then resets the index. The index handler reacts by loading the selected week and the week
 * before it, each into its own live value. The getters map the report or the selected week, so
 * they follow both steps without loading anything themselves.
 */
#include "dashboard/data/DailyMetricsRepository.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"

namespace VazDashboard::Repository::DailyMetrics {

using Model::Data::MutableLiveData;
using Model::Data::Transformations;
using ReportPtr = std::shared_ptr<DailyMetricsReportModel>;

// Starts with the empty report, index -1 for no selection and null weeks, so each live value can
// be read before anything is loaded.
DailyMetricsReportRepository::DailyMetricsReportRepository(std::shared_ptr<IDailyMetricsDataSource> source)
    : BaseRepository(source),
      source(source),
      report(std::make_shared<MutableLiveData<ReportPtr>>(DailyMetricsReportModel::Empty())),
      selectedWeekIndex(std::make_shared<MutableLiveData<int>>(-1)),
      weeklyReport(std::make_shared<MutableLiveData<WeekPtr>>(nullptr)),
      previousWeekReport(std::make_shared<MutableLiveData<WeekPtr>>(nullptr)) {
  selectedWeekIndex->ValueChanged().Subscribe(
      {this, &DailyMetricsReportRepository::OnSelectedWeekIndexChanged});
}

// The subscription holds a plain this pointer, so it must be removed with the same object and
// method pair before the object goes.
DailyMetricsReportRepository::~DailyMetricsReportRepository() {
  selectedWeekIndex->ValueChanged().Unsubscribe(
      {this, &DailyMetricsReportRepository::OnSelectedWeekIndexChanged});
}

// The object must be owned by a shared_ptr: otherwise weak_from_this gives an empty pointer and
// the loaded report is dropped. The weak pointer also lets the repository be destroyed while a
// load is running.
Engine::Task<> DailyMetricsReportRepository::SetSelectedProfileProgramID(const ProfileProgramID& id) {
  report->PostValue(DailyMetricsReportModel::Empty());
  std::weak_ptr<DailyMetricsReportRepository> weak = weak_from_this();
  return source->GetAsync(id).ContinueWith([weak](Engine::Task<ReportPtr> done) {
    auto loaded = done.Result();  // a failure fails the returned task
    auto self = weak.lock();
    if (!self) return;
    // A null result leaves the empty report posted above in place, and the index is still reset.
    if (loaded) self->report->PostValue(loaded);
    // The index handler reads the report's value, so the reset is scheduled after the report has
    // been posted.
    Threading::MainThreadScheduler::Schedule([weak] {
      if (auto again = weak.lock()) {
        // Going through -1 makes the step to 0 a real change even when week 0 was already
        // selected.
        again->selectedWeekIndex->SetValue(-1);
        again->selectedWeekIndex->SetValue(0);
      }
    });
  });
}

// The index must lie inside the report's weeks, as it is not checked here. The data source stores
// the numbers into the week itself, so the week is posted and the returned numbers are ignored.
void DailyMetricsReportRepository::Load(const ReportPtr& current, int index,
                                        const std::shared_ptr<MutableLiveData<WeekPtr>>& target) {
  auto week = current->WeeklyReports()[static_cast<std::size_t>(index)];
  ExecuteAsync(source->GetWeeklyDataForReport(current, index),
               [target, week](const std::shared_ptr<DailyMetricsDataModel>&) { target->PostValue(week); });
}

void DailyMetricsReportRepository::OnSelectedWeekIndexChanged(const int& index) {
  auto current = report->Value();
  const int count = static_cast<int>(current->WeeklyReports().size());
  if (index >= 0 && index < count)
    Load(current, index, weeklyReport);
  else
    weeklyReport->PostValue(nullptr);
  // Weeks are newest first, so the week before the selected one is at index + 1. With three weeks,
  // index 2 loads the oldest week and posts null for the previous one.
  if (index >= 0 && index + 1 < count)
    Load(current, index + 1, previousWeekReport);
  else
    previousWeekReport->PostValue(nullptr);
}

// The mapping is made on the first call and then shared, so later callers get the same live value.
Live<std::vector<WeekPtr>> DailyMetricsReportRepository::WeeklyReports() {
  if (!weeklyReports)
    weeklyReports = Transformations::Map(report, [](const ReportPtr& r) { return r->WeeklyReports(); });
  return weeklyReports;
}

Live<Engine::TimeSpan> DailyMetricsReportRepository::WeeklyTimeSpent() {
  if (!weeklyTimeSpent)
    weeklyTimeSpent = Transformations::Map(weeklyReport, [](const WeekPtr& w) {
      // No selected week, or a week whose numbers are not computed yet, shows as zero time.
      return w && w->Data ? w->Data->TotalTimeSpent : Engine::TimeSpan::Zero();
    });
  return weeklyTimeSpent;
}

Live<int> DailyMetricsReportRepository::WeeklyKeywordCount() {
  if (!weeklyKeywordCount)
    weeklyKeywordCount = Transformations::Map(
        weeklyReport, [](const WeekPtr& w) { return w && w->Data ? w->Data->TotalKeywordCount : 0; });
  return weeklyKeywordCount;
}

Live<Engine::TimeSpan> DailyMetricsReportRepository::TotalTimeSpent() {
  if (!totalTimeSpent)
    totalTimeSpent = Transformations::Map(report, [](const ReportPtr& r) { return r->LifetimeTimeSpent; });
  return totalTimeSpent;
}

Live<int> DailyMetricsReportRepository::TotalKeywordCount() {
  if (!totalKeywordCount)
    totalKeywordCount =
        Transformations::Map(report, [](const ReportPtr& r) { return r->LifetimeKeywordCount; });
  return totalKeywordCount;
}

}  // namespace VazDashboard::Repository::DailyMetrics
