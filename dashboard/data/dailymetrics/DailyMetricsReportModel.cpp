/*
 * Orders a report's weeks newest first and, relying on that order, fills in each week's boundary
 * values from the weeks beside it.
 */
#include "dashboard/data/dailymetrics/DailyMetricsReportModel.h"

#include "dashboard/data/base/ReportWeeks.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model::DailyMetrics {

DailyMetricsReportModel::DailyMetricsReportModel(ProfileProgramID id, Engine::DateTime from,
                                                 Engine::DateTime until,
                                                 std::vector<std::shared_ptr<DailyMetricsWeeklyModel>> weeks)
    : LifetimeTimeSpent(Engine::TimeSpan::Zero()),
      id(std::move(id)),
      from(from),
      until(until),
      weeks(std::move(weeks)) {
  // The parameter has the same name and was moved from above, so this-> is needed to sort the
  // member and not the emptied argument.
  SortNewestFirst(this->weeks);
}

const std::shared_ptr<DailyMetricsReportModel>& DailyMetricsReportModel::Empty() {
  return EmptyReport<DailyMetricsReportModel, DailyMetricsWeeklyModel>();
}

void DailyMetricsReportModel::UpdateAllWeeksPreviousAndNextValues() {
  // Index i + 1 is the older week and i - 1 the newer. With two weeks, week 0 gets only previous
  // values and week 1 only next ones.
  for (std::size_t i = 0; i < weeks.size(); ++i) {
    auto& data = *weeks[i]->Data;
    if (i + 1 < weeks.size()) {
      const auto& older = *weeks[i + 1]->Data;
      data.UpdatePreviousValues(Engine::TimeSpan::FromMinutes(older.LastDayMinutes()),
                                older.LastDayWordCount());
    }
    if (i > 0) {
      const auto& newer = *weeks[i - 1]->Data;
      data.UpdateNextValues(Engine::TimeSpan::FromMinutes(newer.FirstDayMinutes()),
                            newer.FirstDayWordCount());
    }
  }
}

}  // namespace VazDashboard::Model::DailyMetrics
