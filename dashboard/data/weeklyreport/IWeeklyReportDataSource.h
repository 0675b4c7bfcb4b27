#pragma once
// The source that loads and saves a child's weekly report.
#include <string>

#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::WeeklyReport {

using Model::WeeklyReport::WeeklyReportModel;

class IWeeklyReportDataSource : public IDataSource<WeeklyReportModel, std::string> {
 public:
  virtual Engine::Task<void> SaveWeeklyReport(Report report) = 0;
};

}  // namespace VazDashboard::Repository::WeeklyReport
