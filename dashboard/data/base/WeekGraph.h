#pragma once
// The per-day graph of one week of weekly metrics: the days' values in the week's columns,
// today's point marked, the week's boundary values as edge values, and the first point marked
// when no line comes in from the left.
#include <optional>

#include "dashboard/core/DateExtensions.h"
#include "dashboard/data/base/GraphDataModel.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Mappers {

// `data` is the week's numbers or null; value maps a daily entry, previous and next read the
// numbers' boundary values.
template <class Week, class Data, class Value, class Previous, class Next>
Model::Graph::GraphDataModel WeekGraphByDay(const Week& week, const Data* data, const Engine::DateTime& today,
                                            int columnCount, Engine::DayOfWeek weekStartDay, Value value,
                                            Previous previous, Next next) {
  Model::Graph::GraphDataModel graph;
  if (week.From <= today && today < week.Until)
    graph.HighlightPoints.push_back(Extensions::DateExtensions::IndexOfDay(today, weekStartDay) -
                                    week.FirstDailyIndex);
  if (data) {
    for (const auto& day : data->DailyReports()) graph.DataPoints.push_back(value(day));
    graph.PreviousValue = previous(*data);
    graph.NextValue = next(*data);
    if (!graph.PreviousValue) graph.HighlightPoints.push_back(0);
  } else {
    graph.HighlightPoints.push_back(0);
  }
  graph.ColumnCount = columnCount;
  graph.StartAtColumnIndex = week.FirstDailyIndex;
  return graph;
}

}  // namespace VazDashboard::Mappers
