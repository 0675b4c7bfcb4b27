#pragma once
// Tracing accuracy and speed per local day and category (lines, letters, shapes, numbers,
// keywords, and all five together) from the learning records, a random source for the mock mode,
// and their graphs over the current week.
#include "dashboard/core/TaskExtensions.h"
#include "platform/runtime/Enum.h"

namespace VazDashboard::Model {

VESK_ENUM(PrewritingCategory, int, All = 0, Lines = 1, Letters = 2, Shapes = 3, Numbers = 4, Keywords = 5)

}  // namespace VazDashboard::Model
