/*
 * Plain data pairing a program's ID with its progress status, not started until one is set.
 */
#pragma once
#include <string>

#include "dashboard/data/WeeklyProgramProgressStatus.h"

namespace VazDashboard::Model::WeeklyReport {

struct WeeklyProgramProgressModel {
  std::string ID;
  WeeklyProgramProgressStatus Status = WeeklyProgramProgressStatus::NotStarted;
};

}  // namespace VazDashboard::Model::WeeklyReport
