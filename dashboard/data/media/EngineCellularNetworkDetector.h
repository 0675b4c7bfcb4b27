#pragma once
// The engine cellular network detector.
#include "dashboard/data/media/ICellularNetworkDetector.h"

namespace VazDashboard::Services {

class EngineCellularNetworkDetector final : public ICellularNetworkDetector {
 public:
  bool IsOnCellularNetwork() override;
};

}  // namespace VazDashboard::Services
