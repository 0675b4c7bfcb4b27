#pragma once
// The registry of program config (with `IProgramConfigRegistry`).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/configuration/ProgramConfig.h"

namespace VazDashboard::Configuration {

class IProgramConfigRegistry {
 public:
  virtual ~IProgramConfigRegistry() = default;
  virtual const std::vector<std::shared_ptr<ProgramConfig>>& Entries() const = 0;
  virtual const std::vector<std::shared_ptr<ProgramConfig>>& EntriesPlusAll() const = 0;
  virtual std::shared_ptr<ProgramConfig> Get(const std::string& programID) const = 0;
};

class ProgramConfigRegistry : public IProgramConfigRegistry {
 public:
  explicit ProgramConfigRegistry(std::vector<std::shared_ptr<ProgramConfig>> entries = {})
      : entries(std::move(entries)) {}
  // By order, equal orders in array order.
  const std::vector<std::shared_ptr<ProgramConfig>>& Entries() const override;
  // The pseudo-program ("ALL", no id) first.
  const std::vector<std::shared_ptr<ProgramConfig>>& EntriesPlusAll() const override;
  // Null (and a warning) for an id that no entry has; a duplicate id is a duplicate-key error.
  std::shared_ptr<ProgramConfig> Get(const std::string& programID) const override;

 private:
  std::vector<std::shared_ptr<ProgramConfig>> entries;
  mutable std::optional<std::vector<std::shared_ptr<ProgramConfig>>> sorted, plusAll;
  mutable std::optional<std::map<std::string, std::shared_ptr<ProgramConfig>>> byID;
};

}  // namespace VazDashboard::Configuration
