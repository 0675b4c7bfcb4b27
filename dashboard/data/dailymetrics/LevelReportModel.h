#pragma once
// The level report model.
#include <string>

#include "platform/runtime/DateTime.h"

namespace VazDashboard::Model {

struct LevelReportModel {
  Engine::TimeSpan Time;
  int Keywords = 0;
  std::string ProgramID;
};

}  // namespace VazDashboard::Model
