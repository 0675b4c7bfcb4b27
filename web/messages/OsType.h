#pragma once
// The phone's system as the version service knows it; 0 for any other. Apart from the version
// messages so that state which keeps the device's system need not include the message records.
#include "platform/runtime/Enum.h"

VESK_ENUM(OsType, int, iOS = 1, Android = 2)
