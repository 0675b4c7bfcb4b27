/*
 * Builds the settings that set each weekly graph apart, and the day names for their axis. Each
 * factory fills the struct by position: the mapper by day, the mapper by level, whether to present
 * on show, and the bar colour, so reordering the struct's fields means changing all four.
 */
#include "dashboard/widgets/WeeklyGraphMember.h"

#include "dashboard/data/dailymetrics/DailyMetricsReportMapper.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportMapper.h"
#include "engine/localization/Localization.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

using Localization::Localization;

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// Turns channels of 0 to 255 into fractions with full opacity: 26, 201, 255 becomes about 0.10,
// 0.79, 1.
constexpr Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> TimeGraphMember() {
  return {Mappers::DailyMetricsReportMapper::ToGraphDataForTime,
          Mappers::DailyMetricsReportMapper::ToGraphDataByLevelForTime, false, Rgb(26, 201, 255)};
}

WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> KeywordGraphMember() {
  return {Mappers::DailyMetricsReportMapper::ToGraphDataForKeywords,
          Mappers::DailyMetricsReportMapper::ToGraphDataByLevelForKeywords, false, Rgb(86, 106, 237)};
}

// The null mapper leaves byLevel empty; calling it would throw std::bad_function_call, so test it
// first.
WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
SpeechCountGraphMember() {
  return {Mappers::SpeechAnalysisDailyMetricsReportMapper::ToGraphDataForSpeechCount, nullptr, true,
          Rgb(39, 172, 238)};
}

WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
AccuracyGraphMember() {
  return {Mappers::SpeechAnalysisDailyMetricsReportMapper::ToGraphDataForAccuracy, nullptr, true,
          Rgb(86, 106, 237)};
}

// Looks the names up on each call and starts from Monday whatever the week's start day.
std::vector<std::string> DayLabels() {
  std::vector<std::string> labels;
  for (const char* day : {"DAY_MON", "DAY_TUE", "DAY_WED", "DAY_THU", "DAY_FRI", "DAY_SAT", "DAY_SUN"})
    labels.push_back(Localization::LT(day));
  return labels;
}

}  // namespace VazDashboard
