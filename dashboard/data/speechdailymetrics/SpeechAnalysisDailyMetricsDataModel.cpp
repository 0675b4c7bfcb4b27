/*
 * Computes a day's mean accuracy and a week's totals, once, in the constructors. The weekly model
 * builds on the finished daily means, so its accuracy is a mean of means and not a mean over
 * sentences. The two update methods then blend one edge of the week with a neighbouring week's
 * edge; until they are called, those optional values stay unset.
 */
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsDataModel.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/ReportWeeks.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyReportModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {

SpeechAnalysisDailyReportModel::SpeechAnalysisDailyReportModel(Engine::DateTime date,
                                                               std::vector<SpeechScoreModel> scores)
    : date(date), scores(std::move(scores)) {
  // Leaving early keeps avgAccuracy at its initial 0 and avoids a division by zero.
  if (this->scores.empty()) return;
  float sum = 0;
  // Scores are fractions and the average is in percent: 0.7 and 0.5 add up to 120, and divided by
  // two give 60.
  for (const auto& s : this->scores) sum += s.Score * 100.0f;
  avgAccuracy = sum / static_cast<float>(this->scores.size());
}

SpeechAnalysisDailyMetricsDataModel::SpeechAnalysisDailyMetricsDataModel(
    std::vector<SpeechAnalysisDailyReportModel> dailyReports)
    : GeneratedDate(Engine::DateTime::Now()), dailyReports(std::move(dailyReports)) {
  float accuracies = 0;
  // Has to read the member, since the parameter of the same name has already been moved from.
  for (const auto& day : this->dailyReports) {
    TotalSpeechCount += static_cast<int32_t>(day.SpeechScoreModels().size());
    accuracies += day.AvgAccuracy();
  }
  // Divides by days, not sentences: one day at 60 among seven gives about 8.57. A positive count
  // implies at least one day, so the divisor cannot be zero.
  if (TotalSpeechCount > 0) TotalAccuracy = accuracies / static_cast<float>(this->dailyReports.size());
}

int32_t SpeechAnalysisDailyMetricsDataModel::FirstDaySpeechCount() const {
  return dailyReports.empty() ? 0 : static_cast<int32_t>(dailyReports.front().SpeechScoreModels().size());
}

int32_t SpeechAnalysisDailyMetricsDataModel::LastDaySpeechCount() const {
  return dailyReports.empty() ? 0 : static_cast<int32_t>(dailyReports.back().SpeechScoreModels().size());
}

float SpeechAnalysisDailyMetricsDataModel::FirstDayAccuracy() const {
  return dailyReports.empty() ? 0.0f : dailyReports.front().AvgAccuracy();
}

float SpeechAnalysisDailyMetricsDataModel::LastDayAccuracy() const {
  return dailyReports.empty() ? 0.0f : dailyReports.back().AvgAccuracy();
}

void SpeechAnalysisDailyMetricsDataModel::UpdatePreviousValues(int32_t previousSpeechCount,
                                                               float previousAccuracy) {
  // The cast drops the half: 3 and 4 average 3.5 and are stored as 3. A week without days
  // contributes 0.
  PreviousSpeechCount =
      static_cast<int32_t>((static_cast<float>(previousSpeechCount) + FirstDaySpeechCount()) / 2.0f);
  PreviousAccuracy = (previousAccuracy + FirstDayAccuracy()) / 2.0f;
}

void SpeechAnalysisDailyMetricsDataModel::UpdateNextValues(int32_t nextSpeechCount, float nextAccuracy) {
  NextSpeechCount = static_cast<int32_t>((static_cast<float>(nextSpeechCount) + LastDaySpeechCount()) / 2.0f);
  NextAccuracy = (nextAccuracy + LastDayAccuracy()) / 2.0f;
}

}  // namespace VazDashboard::Model::SpeechAnalysisDailyMetrics
