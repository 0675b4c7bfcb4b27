#pragma once
// One program's line in the weekly report: its id and whether the child did not start, started or
// completed it that week.
#include <string>

#include "dashboard/data/weeklyreport/WeeklyProgramProgressStatus.h"

namespace VazDashboard::Model::WeeklyReport {

struct WeeklyProgramProgressModel {
  std::string ID;
  WeeklyProgramProgressStatus Status = WeeklyProgramProgressStatus::NotStarted;
};

}  // namespace VazDashboard::Model::WeeklyReport
