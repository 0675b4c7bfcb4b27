#pragma once
// Invented study metrics for the dashboard on mock data: up to about three months for any
// profile, the same numbers for the same key, every week computed at once.
#include "dashboard/data/dailymetrics/DailyMetricsDataModel.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportModel.h"
#include "dashboard/data/dailymetrics/IDailyMetricsDataSource.h"

namespace VazDashboard::Repository::DailyMetrics {

class RandomDailyMetricsReportDataSource : public IDailyMetricsDataSource {
 public:
  explicit RandomDailyMetricsReportDataSource(Engine::DayOfWeek weekStart) : weekStart(weekStart) {}

  // Complete when returned; seeds the shared generator with the key's hash.
  Engine::Task<std::shared_ptr<DailyMetricsReportModel>> GetAsync(const ProfileProgramID& id) override;
  Engine::Task<std::vector<std::shared_ptr<DailyMetricsReportModel>>> GetAllAsync() override;
  // The stored week; nothing is recomputed.
  Engine::Task<std::shared_ptr<DailyMetricsDataModel>> GetWeeklyDataForReport(
      const std::shared_ptr<DailyMetricsReportModel>& report, int weekIndex) override;

 private:
  Engine::DayOfWeek weekStart;
};

}  // namespace VazDashboard::Repository::DailyMetrics
