#pragma once
// The study time and keywords of one week, per day and per program level, for the weekly metrics
// graphs, with the neighbouring weeks' values the graph's line starts and ends on.
#include <cstdint>
#include <optional>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/dailymetrics/DailyReportModel.h"
#include "dashboard/data/dailymetrics/LevelReportModel.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model::DailyMetrics {

// The numbers of one week.
class DailyMetricsDataModel {
 public:
  DailyMetricsDataModel(int32_t keywordCount, std::vector<DailyReportModel> dailyReports,
                        std::vector<LevelReportModel> levelReports);

  Engine::TimeSpan TotalTimeSpent;
  int32_t TotalKeywordCount;
  const std::vector<DailyReportModel>& DailyReports() const { return dailyReports; }
  const std::vector<LevelReportModel>& LevelReports() const { return levelReports; }
  // Halfway to the neighbouring days (minutes, keywords); absent at a report's ends.
  std::optional<float> PreviousTimeSpent, NextTimeSpent, PreviousWordCount, NextWordCount;
  Engine::DateTime GeneratedDate;

  float FirstDayMinutes() const;
  float LastDayMinutes() const;
  int32_t FirstDayWordCount() const;
  int32_t LastDayWordCount() const;
  void UpdatePreviousValues(Engine::TimeSpan previousTimeSpent, int32_t previousWordCount);
  void UpdateNextValues(Engine::TimeSpan nextTimeSpent, int32_t nextWordCount);

 private:
  std::vector<DailyReportModel> dailyReports;
  std::vector<LevelReportModel> levelReports;
};

}  // namespace VazDashboard::Model::DailyMetrics
