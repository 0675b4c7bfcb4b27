#pragma once
// The registry of endpoint config (with `IEndpointConfigRegistry`).
#include <map>
#include <optional>
#include <vector>

#include "dashboard/data/configuration/EndpointConfig.h"
#include "dashboard/data/configuration/EndpointStage.h"

namespace VazDashboard::Configuration {

class IEndpointConfigRegistry {
 public:
  virtual ~IEndpointConfigRegistry() = default;
  virtual const EndpointConfig* Get(EndpointStage stage) const = 0;
};

class EndpointConfigRegistry : public IEndpointConfigRegistry {
 public:
  explicit EndpointConfigRegistry(std::vector<EndpointConfig> entries = {}) : entries(std::move(entries)) {}
  // Null (and a warning) for a stage without an entry; a duplicate stage is a duplicate-key error.
  const EndpointConfig* Get(EndpointStage stage) const override;

 private:
  std::vector<EndpointConfig> entries;
  mutable std::optional<std::map<EndpointStage, const EndpointConfig*>> byStage;
};

}  // namespace VazDashboard::Configuration
