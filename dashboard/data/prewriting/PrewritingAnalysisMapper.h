/*
 * Offers stateless conversions from an analysis model to graph data for one category, and from a
 * tab key to a category. The result of CategoryOfKey can be passed straight to either graph
 * method.
 */
#pragma once
// Maps prewriting analysis records to models.
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "dashboard/data/prewriting/PrewritingCategory.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Mappers {

class PrewritingAnalysisMapper {
 public:
  // The week shown is the one that begins on firstDayOfWeek around today; columnCount caps the
  // number of points and is copied to the graph.
  static Model::Graph::GraphDataModel ToGraphDataAccuracy(const Model::PrewritingAnalysisModel& model,
                                                          Engine::DateTime today, int columnCount,
                                                          Engine::DayOfWeek firstDayOfWeek,
                                                          Model::PrewritingCategory category);
  // Uses the same week and cap as for accuracy. Speeds are plotted as the model holds them, with
  // no scaling here.
  static Model::Graph::GraphDataModel ToGraphDataSpeed(const Model::PrewritingAnalysisModel& model,
                                                       Engine::DateTime today, int columnCount,
                                                       Engine::DayOfWeek firstDayOfWeek,
                                                       Model::PrewritingCategory category);
  // A tab key ("letters", "lines", "numbers", "shapes", "keywords"); any other means All.
  static Model::PrewritingCategory CategoryOfKey(const std::string& key);
};

}  // namespace VazDashboard::Mappers
