#pragma once
// The server stages the dashboard can talk to: beta, test or production.
#include "dashboard/core/PageId.h"
#include "platform/runtime/Enum.h"

namespace VazDashboard::Configuration {

VESK_ENUM(EndpointStage, int, None = 0, Beta = 1, Test = 2, Production = 3)

}  // namespace VazDashboard::Configuration
