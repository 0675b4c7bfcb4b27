#pragma once
// Random weekly report for the mock mode.
#include <map>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/weeklyreport/IWeeklyReportDataSource.h"
#include "dashboard/data/weeklyreport/WeeklyReportModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::WeeklyReport {

// A random report per profile, kept for the report week.
class RandomWeeklyReportDataSource final : public IWeeklyReportDataSource {
 public:
  explicit RandomWeeklyReportDataSource(Engine::DayOfWeek reportDay) : reportDay(reportDay) {}
  Engine::Task<Report> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Report>> GetAllAsync() override;
  Engine::Task<void> SaveWeeklyReport(Report report) override;

 private:
  Engine::DayOfWeek reportDay;
  std::map<std::string, Report> cache;
};

}  // namespace VazDashboard::Repository::WeeklyReport
