/*
 * Turns one week of study metrics into graph data in two ways. The by-day graphs go through the
 * shared WeekGraphByDay, which gets one function for a day's value and two for the edge values.
 * The by-level graphs go through ByLevel, which gets only the function that reads a level report.
 * Time is plotted in minutes.
 */
#include "dashboard/data/dailymetrics/DailyMetricsReportMapper.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/base/WeekGraph.h"

namespace VazDashboard::Mappers {
namespace {

using Graph = DailyMetricsReportMapper::Graph;
using Week = DailyMetricsReportMapper::Week;
using Data = Model::DailyMetrics::DailyMetricsDataModel;

// Makes one data point per distinct configured program id, in the registry's sorted order, and
// sums value over the level reports with that id. A week without data gives no points, but the
// column count is still set.
Graph ByLevel(const Week& week, int columnCount, const Configuration::IProgramConfigRegistry& programs,
              const std::function<float(const Model::LevelReportModel&)>& value) {
  Graph graph;
  if (week.Data) {
    std::vector<std::optional<std::string>> ids;
    // Programs that share an id get a single column, at the place of the first one.
    for (const auto& program : programs.Entries())
      if (std::find(ids.begin(), ids.end(), program->ID()) == ids.end()) ids.push_back(program->ID());
    for (const auto& id : ids) {
      float sum = 0;
      // Reports for a program that is not configured match no id and are left out of the graph. An
      // entry without an id still gets its column, with the value 0.
      for (const auto& level : week.Data->LevelReports())
        if (id && level.ProgramID == *id) sum += value(level);
      graph.DataPoints.push_back(sum);
    }
  }
  graph.ColumnCount = columnCount;
  return graph;
}

}  // namespace

Graph DailyMetricsReportMapper::ToGraphDataForTime(const Week& week, const Engine::DateTime& today,
                                                   int columnCount, Engine::DayOfWeek weekStartDay) {
  // Data is passed as a plain pointer, which is null for a week that has none.
  return WeekGraphByDay(
      week, week.Data.get(), today, columnCount, weekStartDay,
      [](const Model::DailyReportModel& d) { return static_cast<float>(d.Time.TotalMinutes()); },
      [](const Data& d) { return d.PreviousTimeSpent; }, [](const Data& d) { return d.NextTimeSpent; });
}

Graph DailyMetricsReportMapper::ToGraphDataForKeywords(const Week& week, const Engine::DateTime& today,
                                                       int columnCount, Engine::DayOfWeek weekStartDay) {
  return WeekGraphByDay(
      week, week.Data.get(), today, columnCount, weekStartDay,
      [](const Model::DailyReportModel& d) { return static_cast<float>(d.Keywords); },
      [](const Data& d) { return d.PreviousWordCount; }, [](const Data& d) { return d.NextWordCount; });
}

Graph DailyMetricsReportMapper::ToGraphDataByLevelForTime(
    const Week& week, int columnCount, const Configuration::IProgramConfigRegistry& programs) {
  return ByLevel(week, columnCount, programs,
                 [](const Model::LevelReportModel& l) { return static_cast<float>(l.Time.TotalMinutes()); });
}

Graph DailyMetricsReportMapper::ToGraphDataByLevelForKeywords(
    const Week& week, int columnCount, const Configuration::IProgramConfigRegistry& programs) {
  return ByLevel(week, columnCount, programs,
                 [](const Model::LevelReportModel& l) { return static_cast<float>(l.Keywords); });
}

}  // namespace VazDashboard::Mappers
