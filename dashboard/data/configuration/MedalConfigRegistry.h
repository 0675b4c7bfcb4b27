#pragma once
// The registry of medal config (with `IMedalConfigRegistry`).
#include <map>
#include <optional>
#include <vector>

#include "dashboard/data/base/Medal.h"
#include "dashboard/data/configuration/MedalConfig.h"

namespace VazDashboard::Configuration {

class IMedalConfigRegistry {
 public:
  virtual ~IMedalConfigRegistry() = default;
  virtual const MedalConfig* Get(Model::Medal medal) const = 0;
};

class MedalConfigRegistry : public IMedalConfigRegistry {
 public:
  explicit MedalConfigRegistry(std::vector<MedalConfig> entries = {}) : entries(std::move(entries)) {}
  // Null (and a warning) for a medal without an entry.
  const MedalConfig* Get(Model::Medal medal) const override;

 private:
  std::vector<MedalConfig> entries;
  mutable std::optional<std::map<Model::Medal, const MedalConfig*>> byMedal;
};

}  // namespace VazDashboard::Configuration
