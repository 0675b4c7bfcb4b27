#pragma once
// Whether the device is on a cellular network, asked before the dashboard downloads photos.
namespace VazDashboard::Services {

class ICellularNetworkDetector {
 public:
  virtual ~ICellularNetworkDetector() = default;
  virtual bool IsOnCellularNetwork() = 0;
};

}  // namespace VazDashboard::Services
