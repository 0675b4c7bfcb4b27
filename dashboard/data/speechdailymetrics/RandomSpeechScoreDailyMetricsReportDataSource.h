#pragma once
// The mock mode's weekly speaking metrics: a made-up history of up to about three months for any
// profile, every week computed at once, the same numbers for the same key.
#include <vector>

#include "dashboard/data/speechdailymetrics/ISpeechScoreDailyMetricsDataSource.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportModel.h"

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

class RandomSpeechScoreDailyMetricsReportDataSource final : public ISpeechScoreDailyMetricsDataSource {
 public:
  explicit RandomSpeechScoreDailyMetricsReportDataSource(Engine::DayOfWeek weekStart)
      : weekStart(weekStart) {}

  // Complete when returned; seeds the shared generator with the key's hash.
  Engine::Task<ReportPtr> GetAsync(const ProfileProgramID& id) override;
  Engine::Task<std::vector<ReportPtr>> GetAllAsync() override;
  // The stored week; nothing is recomputed.
  Engine::Task<DataPtr> GetWeeklyDataForReport(const ReportPtr& report, int weekIndex) override;

 private:
  Engine::DayOfWeek weekStart;
};

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
