/*
 * Carries the display data of one configured milestone, its title.
 */
#pragma once
#include <string>

namespace VazDashboard::Configuration {

struct MilestoneConfig {
  std::string Title;
};

}  // namespace VazDashboard::Configuration
