#pragma once
// The study time and keywords of one program level in a week, for the by-level graph.
#include <string>

#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

struct LevelReportModel {
  Engine::TimeSpan Time;
  int Keywords = 0;
  std::string ProgramID;
};

}  // namespace VazDashboard::Model
