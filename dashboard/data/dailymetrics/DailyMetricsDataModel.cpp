/*
 * Adds up the week's study time from its daily reports and works out the values at which the
 * graph's line enters and leaves the week. The first and last daily reports stand for the week's
 * edges, so the reports must be passed in day order. The update methods are called afterwards with
 * the neighbouring days' numbers; until then the edge values stay absent.
 */
#include "dashboard/data/dailymetrics/DailyMetricsDataModel.h"

#include "dashboard/data/base/ReportWeeks.h"
#include "dashboard/data/dailymetrics/DailyReportModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model::DailyMetrics {

DailyMetricsDataModel::DailyMetricsDataModel(int32_t keywordCount, std::vector<DailyReportModel> dailyReports,
                                             std::vector<LevelReportModel> levelReports)
    : TotalTimeSpent(Engine::TimeSpan::Zero()),
      TotalKeywordCount(keywordCount),
      GeneratedDate(Engine::DateTime::Now()),
      dailyReports(std::move(dailyReports)),
      levelReports(std::move(levelReports)) {
  // this-> is needed: the parameter of the same name has been moved from and would hide the
  // member.
  for (const auto& day : this->dailyReports) TotalTimeSpent += day.Time;
}

float DailyMetricsDataModel::FirstDayMinutes() const {
  return dailyReports.empty() ? 0.0f : static_cast<float>(dailyReports.front().Time.TotalMinutes());
}

float DailyMetricsDataModel::LastDayMinutes() const {
  return dailyReports.empty() ? 0.0f : static_cast<float>(dailyReports.back().Time.TotalMinutes());
}

int32_t DailyMetricsDataModel::FirstDayWordCount() const {
  return dailyReports.empty() ? 0 : dailyReports.front().Keywords;
}

int32_t DailyMetricsDataModel::LastDayWordCount() const {
  return dailyReports.empty() ? 0 : dailyReports.back().Keywords;
}

void DailyMetricsDataModel::UpdatePreviousValues(Engine::TimeSpan previousTimeSpent,
                                                 int32_t previousWordCount) {
  // The midpoint in minutes: 6 before the week and 10 on its first day give 8. A week without
  // daily reports counts as 0, so 6 would give 3.
  PreviousTimeSpent = (static_cast<float>(previousTimeSpent.TotalMinutes()) + FirstDayMinutes()) / 2.0f;
  PreviousWordCount =
      (static_cast<float>(previousWordCount) + static_cast<float>(FirstDayWordCount())) / 2.0f;
}

void DailyMetricsDataModel::UpdateNextValues(Engine::TimeSpan nextTimeSpent, int32_t nextWordCount) {
  // The same midpoint at the other end: 16 minutes on the last day and 2 after it give 9.
  NextTimeSpent = (static_cast<float>(nextTimeSpent.TotalMinutes()) + LastDayMinutes()) / 2.0f;
  NextWordCount = (static_cast<float>(nextWordCount) + static_cast<float>(LastDayWordCount())) / 2.0f;
}

}  // namespace VazDashboard::Model::DailyMetrics
