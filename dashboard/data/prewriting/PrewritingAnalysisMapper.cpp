/*
 * Turns an analysis model into the points of a graph for the current week. Both graph methods
 * share ToGraph and differ only in the lambda that picks speed or accuracy from a score. Days
 * before the week feed the previous value, and days from its start on become points in date order.
 */
#include "dashboard/data/prewriting/PrewritingAnalysisMapper.h"

#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "dashboard/data/prewriting/PrewritingScoreModel.h"
#include "records/database/IVeskData.h"

namespace VazDashboard::Mappers {

using Engine::DateTime;
using Model::PrewritingCategory;

// Reads each day of the model through GetScoreAtDate, which throws on an empty slot, so the model
// must be filled completely first.
template <class Select>
static Model::Graph::GraphDataModel ToGraph(const Model::PrewritingAnalysisModel& model, DateTime today,
                                            int columnCount, Engine::DayOfWeek firstDay,
                                            PrewritingCategory category, Select select) {
  Model::Graph::GraphDataModel graph;
  const DateTime weekStart = Extensions::DateExtensions::Next(today, firstDay).AddDays(-7);
  // A model that begins inside the week starts some columns in: from Wednesday the 12th, with the
  // week from Monday the 10th, the index is -2 and the start column 2.
  if (weekStart < model.FromInclusive()) graph.StartAtColumnIndex = model.GetIndexOfDate(weekStart) * -1;
  for (DateTime day = model.FromInclusive(); day < model.UntilExclusive(); day = day.AddDays(1)) {
    const float value = select(model.GetScoreAtDate(category, day));
    if (day < weekStart) {
      // Overwritten on each earlier day, so the last day before the week wins; it stays unset when
      // the model has no such day.
      graph.PreviousValue = value;
    } else if (static_cast<int>(graph.DataPoints.size()) < columnCount) {
      // Taken before the push, so the size is the index of the point about to be added.
      graph.HighlightPoints.push_back(static_cast<int>(graph.DataPoints.size()));
      graph.DataPoints.push_back(value);
    }
  }
  graph.ColumnCount = columnCount;
  return graph;
}

Model::Graph::GraphDataModel PrewritingAnalysisMapper::ToGraphDataAccuracy(
    const Model::PrewritingAnalysisModel& model, DateTime today, int columnCount, Engine::DayOfWeek firstDay,
    PrewritingCategory category) {
  return ToGraph(model, today, columnCount, firstDay, category,
                 [](const Model::PrewritingScoreModel& s) { return s.Accuracy; });
}

Model::Graph::GraphDataModel PrewritingAnalysisMapper::ToGraphDataSpeed(
    const Model::PrewritingAnalysisModel& model, DateTime today, int columnCount, Engine::DayOfWeek firstDay,
    PrewritingCategory category) {
  return ToGraph(model, today, columnCount, firstDay, category,
                 [](const Model::PrewritingScoreModel& s) { return s.Speed; });
}

// The comparison is exact and case-sensitive, so "Letters" gives All.
PrewritingCategory PrewritingAnalysisMapper::CategoryOfKey(const std::string& key) {
  if (key == "letters") return PrewritingCategory::Letters;
  if (key == "lines") return PrewritingCategory::Lines;
  if (key == "numbers") return PrewritingCategory::Numbers;
  if (key == "shapes") return PrewritingCategory::Shapes;
  if (key == "keywords") return PrewritingCategory::Keywords;
  return PrewritingCategory::All;
}

}  // namespace VazDashboard::Mappers
