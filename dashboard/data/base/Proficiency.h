#pragma once
// Proficiency levels of a program's keywords: the level rule and its grouper, counts per level,
// the home page's fixed skill scores, and putting keywords on the re-teach schedule or taking them
// off.
#include "platform/runtime/Enum.h"

namespace VazDashboard::Model {

// All is the filter's every-level value; no keyword is classified as All.
VESK_ENUM(Proficiency, int, All = 0, Proficient = 1, Practiced = 2, Exposed = 3, New = 4)

}  // namespace VazDashboard::Model
