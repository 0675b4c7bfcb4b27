#pragma once
// The weekly program progress status.
#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"

namespace VazDashboard::Model::WeeklyReport {

VESK_ENUM(WeeklyProgramProgressStatus, int, NotStarted = 0, Started = 1, Completed = 2)

}  // namespace VazDashboard::Model::WeeklyReport
