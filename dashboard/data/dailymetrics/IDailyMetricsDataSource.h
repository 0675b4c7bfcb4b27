#pragma once
// The source of a child's study time and keywords, loaded a week at a time for the weekly metrics.
#include <memory>

#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/dailymetrics/DailyMetricsDataModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::DailyMetrics {

using Model::ProfileProgramID;
using Model::DailyMetrics::DailyMetricsDataModel;
using Model::DailyMetrics::DailyMetricsReportModel;

class IDailyMetricsDataSource : public IDataSource<DailyMetricsReportModel, ProfileProgramID> {
 public:
  // The numbers of the week at `weekIndex`, stored into that week.
  virtual Engine::Task<std::shared_ptr<DailyMetricsDataModel>> GetWeeklyDataForReport(
      const std::shared_ptr<DailyMetricsReportModel>& report, int weekIndex) = 0;
};

}  // namespace VazDashboard::Repository::DailyMetrics
