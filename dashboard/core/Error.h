#pragma once
// The failures the dashboard tells the parent about by name: camera, album or storage permission
// refused, storage full, feature not supported.
#include "platform/runtime/Enum.h"

namespace VazDashboard {

VESK_ENUM(Error, int, Unknown = 0, CameraPermission = 1, AlbumPermission = 2, StoragePermission = 3,
          StorageOutOfSpace = 4, FeatureNotSupported = 5)

}  // namespace VazDashboard
