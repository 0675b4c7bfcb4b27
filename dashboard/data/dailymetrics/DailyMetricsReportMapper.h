#pragma once
// One week of the study metrics as graph data: minutes or keywords by day (today marked, the
// week's boundary values as edge values) or by program level.
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"

namespace VazDashboard::Mappers {

class DailyMetricsReportMapper {
 public:
  using Week = Model::DailyMetrics::DailyMetricsWeeklyModel;
  using Graph = Model::Graph::GraphDataModel;

  static Graph ToGraphDataForTime(const Week& week, const Engine::DateTime& today, int columnCount,
                                  Engine::DayOfWeek weekStartDay);
  static Graph ToGraphDataForKeywords(const Week& week, const Engine::DateTime& today, int columnCount,
                                      Engine::DayOfWeek weekStartDay);
  static Graph ToGraphDataByLevelForTime(const Week& week, int columnCount,
                                         const Configuration::IProgramConfigRegistry& programs);
  static Graph ToGraphDataByLevelForKeywords(const Week& week, int columnCount,
                                             const Configuration::IProgramConfigRegistry& programs);
};

}  // namespace VazDashboard::Mappers
