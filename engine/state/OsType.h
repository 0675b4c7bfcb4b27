#pragma once
// The phone's system as the version service knows it; 0 for any other. Kept with the app's state,
// which holds the device's system, so that neither includes the message records.
#include "platform/runtime/Enum.h"

VESK_ENUM(OsType, int, iOS = 1, Android = 2)
