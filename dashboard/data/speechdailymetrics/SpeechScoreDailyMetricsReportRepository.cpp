/*
 * Connects a data source to the live values of the selected report and week. Selecting a profile
 * hands the source's report task to the week selection, which uses the loader given in the
 * constructor to have a week's numbers computed. Sums and counts are mapped from the selection's
 * live values, each mapping being made on first request and then shared.
 */
#include "dashboard/data/speechdailymetrics/SpeechScoreDailyMetricsReportRepository.h"

#include "dashboard/core/MainThreadScheduler.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/Transformations.h"
#include "dashboard/data/base/ReportWeeks.h"
#include "dashboard/data/speechdailymetrics/ISpeechScoreDailyMetricsDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::Data::MutableLiveData;
using Model::Data::Transformations;

// The loader captures the source pointer and not this, so a week still being computed does not
// depend on the repository's lifetime. The parameter is copied into the base and the member, not
// moved, because the lambda needs it afterwards.
SpeechScoreDailyMetricsReportRepository::SpeechScoreDailyMetricsReportRepository(
    std::shared_ptr<ISpeechScoreDailyMetricsDataSource> source)
    : BaseRepository(source),
      source(source),
      selection(std::make_shared<
                WeekSelection<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>>(
          SpeechAnalysisDailyMetricsReportModel::Empty(),
          [source](const ReportPtr& current, int index,
                   const std::shared_ptr<MutableLiveData<WeekPtr>>& target) {
            // The index must lie within the report's weeks, as operator[] does not check it.
            auto week = current->WeeklyReports()[static_cast<std::size_t>(index)];
            // The returned numbers are ignored and the week itself is posted. Posting waits for
            // the computation, so that observers find the numbers through the week's Data().
            ExecuteAsync(Engine::Task<>::Run([source, current, index] {
                           return source->GetWeeklyDataForReport(current, index);
                         }),
                         [target, week](const DataPtr&) { target->PostValue(week); });
          })) {}

Engine::Task<> SpeechScoreDailyMetricsReportRepository::SetSelectedProfileProgramID(
    const ProfileProgramID& id) {
  // Asks the source directly and does not go through this class's GetAsync.
  return selection->Select(source->GetAsync(id));
}

Live<std::vector<WeekPtr>> SpeechScoreDailyMetricsReportRepository::WeeklyReports() {
  // Later calls return the same object, so callers share one mapping.
  if (!weeklyReports)
    weeklyReports =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->WeeklyReports(); });
  return weeklyReports;
}

Live<int> SpeechScoreDailyMetricsReportRepository::WeeklySpeechCount() {
  if (!weeklySpeechCount)
    weeklySpeechCount = Transformations::Map(selection->weeklyReport, [](const WeekPtr& w) {
      // Without a selected week, or before its numbers exist, the count is 0 and not an error.
      auto data = w ? w->Data() : nullptr;
      return data ? data->TotalSpeechCount : 0;
    });
  return weeklySpeechCount;
}

Live<float> SpeechScoreDailyMetricsReportRepository::WeeklyAccuracy() {
  if (!weeklyAccuracy)
    weeklyAccuracy = Transformations::Map(selection->weeklyReport, [](const WeekPtr& w) {
      // One copy of the pointer is both tested and read, so a concurrent SetData cannot come
      // between the two.
      auto data = w ? w->Data() : nullptr;
      return data ? data->TotalAccuracy : 0.0f;
    });
  return weeklyAccuracy;
}

Live<int> SpeechScoreDailyMetricsReportRepository::TotalSpeechCount() {
  // Mapped from the report and not from the week, so choosing another week leaves it unchanged.
  if (!totalSpeechCount)
    totalSpeechCount =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->LifetimeSpeechCount; });
  return totalSpeechCount;
}

Live<float> SpeechScoreDailyMetricsReportRepository::TotalAccuracy() {
  if (!totalAccuracy)
    totalAccuracy =
        Transformations::Map(selection->report, [](const ReportPtr& r) { return r->LifetimeAccuracy; });
  return totalAccuracy;
}

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
