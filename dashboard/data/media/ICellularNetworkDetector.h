#pragma once
// The interface of the cellular network detector.
namespace VazDashboard::Services {

class ICellularNetworkDetector {
 public:
  virtual ~ICellularNetworkDetector() = default;
  virtual bool IsOnCellularNetwork() = 0;
};

}  // namespace VazDashboard::Services
