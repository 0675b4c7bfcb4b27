#pragma once
// The video definition chosen in the settings options.
#include "platform/runtime/Enum.h"

VESK_ENUM(DefinitionState, int, Low = 0, Middle = 1, High = 2)
