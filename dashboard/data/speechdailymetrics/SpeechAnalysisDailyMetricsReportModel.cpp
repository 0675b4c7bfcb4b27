/*
 * Puts a report's weeks in order and joins neighbouring weeks at their edges. The joining relies
 * on the newest-first order set up in the constructor: index + 1 is the older week and index - 1
 * the newer one.
 */
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ReportWeeks.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

SpeechAnalysisDailyMetricsReportModel::SpeechAnalysisDailyMetricsReportModel(ProfileProgramID id,
                                                                             Engine::DateTime from,
                                                                             Engine::DateTime until,
                                                                             std::vector<WeekPtr> weeks)
    : id(std::move(id)), from(from), until(until), weeks(std::move(weeks)) {
  // Sorts the member, because the parameter has been moved from.
  SortNewestFirst(this->weeks);
}

const std::shared_ptr<SpeechAnalysisDailyMetricsReportModel>& SpeechAnalysisDailyMetricsReportModel::Empty() {
  return EmptyReport<SpeechAnalysisDailyMetricsReportModel, SpeechAnalysisDailyMetricsWeeklyModel>();
}

// In a report of three weeks, week 1 takes the last day of week 2 and the first day of week 0. The
// newest week gets no next value and the oldest no previous one. Only daily reports are read,
// never blended values, so the loop's direction does not matter.
void SpeechAnalysisDailyMetricsReportModel::UpdateAllWeeksPreviousAndNextValues() {
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    auto data = weeks[i]->Data();
    if (!data) continue;
    if (i + 1 < weeks.size())
      if (auto older = weeks[i + 1]->Data())
        data->UpdatePreviousValues(older->LastDaySpeechCount(), older->LastDayAccuracy());
    if (i > 0)
      if (auto newer = weeks[i - 1]->Data())
        data->UpdateNextValues(newer->FirstDaySpeechCount(), newer->FirstDayAccuracy());
  }
}

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics
