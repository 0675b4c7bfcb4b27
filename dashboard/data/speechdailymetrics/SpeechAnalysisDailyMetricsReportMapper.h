#pragma once
// One week of the speaking metrics as graph data by day: spoken sentences or their accuracy
// (today marked, the week's boundary values as edge values).
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"

namespace VazDashboard::Mappers {

class SpeechAnalysisDailyMetricsReportMapper {
 public:
  using Week = Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel;
  using Graph = Model::Graph::GraphDataModel;

  static Graph ToGraphDataForSpeechCount(const Week& week, const Engine::DateTime& today, int columnCount,
                                         Engine::DayOfWeek weekStartDay);
  static Graph ToGraphDataForAccuracy(const Week& week, const Engine::DateTime& today, int columnCount,
                                      Engine::DayOfWeek weekStartDay);
};

}  // namespace VazDashboard::Mappers
