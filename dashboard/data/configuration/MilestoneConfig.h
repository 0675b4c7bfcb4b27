#pragma once
// One milestone of a program, by its title, as the achievements page's milestone table lists it.
#include <string>
#include <utility>

namespace VazDashboard::Configuration {

struct MilestoneConfig {
  // An entry made in code.
  static MilestoneConfig Construct(std::string title) { return {std::move(title)}; }
  std::string Title;
};

}  // namespace VazDashboard::Configuration
