#pragma once
// The error.
#include "platform/runtime/Enum.h"

namespace VazDashboard {

VESK_ENUM(Error, int, Unknown = 0, CameraPermission = 1, AlbumPermission = 2, StoragePermission = 3,
          StorageOutOfSpace = 4, FeatureNotSupported = 5)

}  // namespace VazDashboard
