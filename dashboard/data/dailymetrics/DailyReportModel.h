#pragma once
// A child's weekly study metrics (minutes and distinct keywords per day, per program, per week and
// over all time) read from the learning records: a report lists its weeks newest first, and a
// week's numbers are computed when it is asked for and reused for five minutes.
#include <cstdint>
#include <optional>
#include <string>

#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

// One day's study time and distinct keywords; the program is the report's filter.
struct DailyReportModel {
  Engine::DateTime Date;
  Engine::TimeSpan Time;
  int32_t Keywords = 0;
  std::optional<std::string> ProgramID;
};

}  // namespace VazDashboard::Model
