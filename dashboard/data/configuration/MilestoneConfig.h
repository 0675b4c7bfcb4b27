#pragma once
// The configuration of a milestone.
#include <string>
#include <utility>

namespace VazDashboard::Configuration {

struct MilestoneConfig {
  // An entry made in code.
  static MilestoneConfig Construct(std::string title) { return {std::move(title)}; }
  std::string Title;
};

}  // namespace VazDashboard::Configuration
