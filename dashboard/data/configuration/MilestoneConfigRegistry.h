/*
 * Keeps a list of milestones in the order given and hands it out unchanged through an interface.
 */
#pragma once
// The registry of milestone config (with `IMilestoneConfigRegistry`).
#include <vector>

#include "dashboard/data/configuration/MilestoneConfig.h"

namespace VazDashboard::Configuration {

class IMilestoneConfigRegistry {
 public:
  virtual ~IMilestoneConfigRegistry() = default;
  virtual const std::vector<MilestoneConfig>& Entries() const = 0;
};

class MilestoneConfigRegistry : public IMilestoneConfigRegistry {
 public:
  explicit MilestoneConfigRegistry(std::vector<MilestoneConfig> entries = {}) : entries(std::move(entries)) {}
  // The reference points at the registry's own vector, so the registry must outlive its use.
  const std::vector<MilestoneConfig>& Entries() const override { return entries; }

 private:
  std::vector<MilestoneConfig> entries;
};

}  // namespace VazDashboard::Configuration
