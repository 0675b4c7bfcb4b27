#pragma once
// The units a byte count is shown in, as the handwriting gallery's download question gives the size
// of the photos it would load.
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"

namespace VazDashboard {

VESK_ENUM(SizeUnit, int, Byte = 0, KB = 1, MB = 2, GB = 3, TB = 4)

}  // namespace VazDashboard
