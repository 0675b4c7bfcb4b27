#pragma once
// One server stage the dashboard can talk to and the data-reports service address it uses there.
#include <string>

#include "dashboard/data/configuration/EndpointStage.h"

namespace VazDashboard::Configuration {

struct EndpointConfig {
  std::string Name;
  EndpointStage Stage = EndpointStage::None;
  std::string DataReports;  // the data-reports service's base address for the stage
  bool operator==(const EndpointConfig& other) const {
    return Stage == other.Stage && DataReports == other.DataReports;
  }
};

}  // namespace VazDashboard::Configuration
