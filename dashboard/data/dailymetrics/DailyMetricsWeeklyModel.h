#pragma once
// One week of a child's study-time and keywords report: its dates and, once loaded, its numbers.
#include <cstdint>
#include <memory>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/dailymetrics/DailyMetricsDataModel.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model::DailyMetrics {

struct DailyMetricsWeeklyModel {
  Engine::DateTime From, Until;  // Until = From + 7 days
  int32_t FirstDailyIndex = 0;
  std::shared_ptr<DailyMetricsDataModel> Data;  // null until computed
};

}  // namespace VazDashboard::Model::DailyMetrics
