#pragma once
// The registry of navigation bar item config (with `INavigationBarItemConfigRegistry`).
#include <vector>

#include "dashboard/data/configuration/NavigationBarItemConfig.h"

namespace VazDashboard::Configuration {

class INavigationBarItemConfigRegistry {
 public:
  virtual ~INavigationBarItemConfigRegistry() = default;
  virtual std::vector<NavigationBarItemConfig> Entries() const = 0;
};

class NavigationBarItemConfigRegistry : public INavigationBarItemConfigRegistry {
 public:
  explicit NavigationBarItemConfigRegistry(std::vector<NavigationBarItemConfig> entries = {})
      : entries(std::move(entries)) {}
  // The included entries, in array order.
  std::vector<NavigationBarItemConfig> Entries() const override;

 private:
  std::vector<NavigationBarItemConfig> entries;
};

}  // namespace VazDashboard::Configuration
