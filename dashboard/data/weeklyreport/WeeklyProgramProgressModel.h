#pragma once
// The weekly program progress model.
#include <string>

#include "dashboard/data/weeklyreport/WeeklyProgramProgressStatus.h"

namespace VazDashboard::Model::WeeklyReport {

struct WeeklyProgramProgressModel {
  std::string ID;
  WeeklyProgramProgressStatus Status = WeeklyProgramProgressStatus::NotStarted;
};

}  // namespace VazDashboard::Model::WeeklyReport
