#pragma once
// Where a child stands in a program in the weekly report: not started, started or completed.
#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard::Model::WeeklyReport {

VESK_ENUM(WeeklyProgramProgressStatus, int, NotStarted = 0, Started = 1, Completed = 2)

}  // namespace VazDashboard::Model::WeeklyReport
