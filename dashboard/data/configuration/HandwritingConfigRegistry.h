/*
 * Holds the handwriting activities behind an interface and answers look-ups and listings through
 * const getters. The constructor and SetEntries fill the list; the id map and the list with the
 * pseudo-activity are derived from it when first asked for.
 */
#pragma once
// The registry of handwriting config (with `IHandwritingConfigRegistry`).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/configuration/HandwritingActivityConfig.h"

namespace VazDashboard::Configuration {

class IHandwritingConfigRegistry {
 public:
  virtual ~IHandwritingConfigRegistry() = default;
  virtual const std::vector<std::shared_ptr<HandwritingActivityConfig>>& Activities() const = 0;
  virtual std::shared_ptr<HandwritingActivityConfig> Get(const std::string& id) const = 0;
  virtual const std::vector<std::shared_ptr<HandwritingActivityConfig>>& EntriesPlusAll() const = 0;
};

class HandwritingConfigRegistry : public IHandwritingConfigRegistry {
 public:
  explicit HandwritingConfigRegistry(std::vector<std::shared_ptr<HandwritingActivityConfig>> activities = {})
      : activities(std::move(activities)) {}
  const std::vector<std::shared_ptr<HandwritingActivityConfig>>& Activities() const override {
    // Gives the registry's own list, not a copy, so the reference is good only as long as the
    // registry lives.
    return activities;
  }
  std::shared_ptr<HandwritingActivityConfig> Get(const std::string& id) const override;
  // The pseudo-activity "all" (title "ALL") first; made once.
  const std::vector<std::shared_ptr<HandwritingActivityConfig>>& EntriesPlusAll() const override;
  void SetEntries(std::vector<std::shared_ptr<HandwritingActivityConfig>> values) {
    activities = std::move(values);
  }

 private:
  std::vector<std::shared_ptr<HandwritingActivityConfig>> activities;
  // Mutable because the const Get fills it. An unset optional means not built yet, which differs
  // from the empty map of a registry without activities.
  mutable std::optional<std::map<std::string, std::shared_ptr<HandwritingActivityConfig>>> byID;
  mutable std::optional<std::vector<std::shared_ptr<HandwritingActivityConfig>>> plusAll;
};

}  // namespace VazDashboard::Configuration
