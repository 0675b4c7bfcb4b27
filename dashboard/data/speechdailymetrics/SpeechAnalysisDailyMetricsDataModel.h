#pragma once
// The speech numbers of one week: each day's report, the week's sentence count and accuracy, and
// the neighbouring weeks' values that the graph's line starts and ends on.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/WeekSelection.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyReportModel.h"
#include "platform/runtime/DateTime.h"
#include "speech/score/SpeechScore.h"

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

class SpeechAnalysisDailyMetricsDataModel {
 public:
  explicit SpeechAnalysisDailyMetricsDataModel(std::vector<SpeechAnalysisDailyReportModel> dailyReports);

  int32_t TotalSpeechCount = 0;
  // The mean of the days' accuracies, silent days counting as 0; 0 without any speech.
  float TotalAccuracy = 0;
  const std::vector<SpeechAnalysisDailyReportModel>& DailyReports() const { return dailyReports; }
  std::optional<int32_t> PreviousSpeechCount, NextSpeechCount;
  std::optional<float> PreviousAccuracy, NextAccuracy;
  Engine::DateTime GeneratedDate;

  int32_t FirstDaySpeechCount() const;
  int32_t LastDaySpeechCount() const;
  float FirstDayAccuracy() const;
  float LastDayAccuracy() const;
  // Halfway to the neighbouring week's nearest day.
  void UpdatePreviousValues(int32_t previousSpeechCount, float previousAccuracy);
  void UpdateNextValues(int32_t nextSpeechCount, float nextAccuracy);

 private:
  std::vector<SpeechAnalysisDailyReportModel> dailyReports;
};

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics

namespace VazDashboard::Repository::SpeechScoreDailyMetrics {

using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsDataModel;

using DataPtr = std::shared_ptr<SpeechAnalysisDailyMetricsDataModel>;

}  // namespace VazDashboard::Repository::SpeechScoreDailyMetrics
