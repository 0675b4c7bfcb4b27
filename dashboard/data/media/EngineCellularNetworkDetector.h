#pragma once
// Tells whether the device is on a cellular network, so the handwriting gallery can ask before it
// downloads photos.
#include "dashboard/data/media/ICellularNetworkDetector.h"

namespace VazDashboard::Services {

class EngineCellularNetworkDetector final : public ICellularNetworkDetector {
 public:
  bool IsOnCellularNetwork() override;
};

}  // namespace VazDashboard::Services
