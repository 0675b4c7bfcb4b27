/*
 * Both graphs are built by WeekGraphByDay and differ only in the lambdas that pick a day's value
 * and the week's edge values. A new graph by day needs only its own set of lambdas.
 */
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportMapper.h"

#include <optional>

#include "dashboard/data/base/WeekGraph.h"

namespace VazDashboard::Mappers {

using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsDataModel;
using Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyReportModel;
using Data = SpeechAnalysisDailyMetricsDataModel;

// Keeps a missing neighbour apart from a neighbour with zero sentences: an empty count stays
// empty, while 0 becomes 0.0.
static std::optional<float> AsFloat(const std::optional<int32_t>& count) {
  return count ? std::optional<float>(static_cast<float>(*count)) : std::nullopt;
}

SpeechAnalysisDailyMetricsReportMapper::Graph
SpeechAnalysisDailyMetricsReportMapper::ToGraphDataForSpeechCount(const Week& week,
                                                                  const Engine::DateTime& today,
                                                                  int columnCount,
                                                                  Engine::DayOfWeek weekStartDay) {
  // This local pointer keeps the numbers alive while the raw pointer is in use, even if another
  // thread calls SetData meanwhile. It is null for a week that has no numbers yet, and that null
  // is passed on.
  const auto data = week.Data();
  return WeekGraphByDay(
      week, data.get(), today, columnCount, weekStartDay,
      [](const SpeechAnalysisDailyReportModel& d) {
        return static_cast<float>(d.SpeechScoreModels().size());
      },
      [](const Data& d) { return AsFloat(d.PreviousSpeechCount); },
      [](const Data& d) { return AsFloat(d.NextSpeechCount); });
}

SpeechAnalysisDailyMetricsReportMapper::Graph SpeechAnalysisDailyMetricsReportMapper::ToGraphDataForAccuracy(
    const Week& week, const Engine::DateTime& today, int columnCount, Engine::DayOfWeek weekStartDay) {
  // Read once, so the points and both edge values come from the same set of numbers.
  const auto data = week.Data();
  return WeekGraphByDay(
      week, data.get(), today, columnCount, weekStartDay,
      [](const SpeechAnalysisDailyReportModel& d) { return d.AvgAccuracy(); },
      [](const Data& d) { return d.PreviousAccuracy; }, [](const Data& d) { return d.NextAccuracy; });
}

}  // namespace VazDashboard::Mappers
