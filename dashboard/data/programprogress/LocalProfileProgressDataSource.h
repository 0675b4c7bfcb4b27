#pragma once
// Profile progress read from the learning records.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VazDashboard::Configuration {
class IProgramConfigRegistry;
}

namespace VazDashboard::Repository::ProgramProgress {

// One entry per program with statistics, in the records' order, keyed by the configured order.
class LocalProfileProgressDataSource final : public ProfileProgressSource {
 public:
  LocalProfileProgressDataSource(std::shared_ptr<::VeskData::IVeskData> veskData,
                                 std::shared_ptr<const Configuration::IProgramConfigRegistry> programs)
      : veskData(std::move(veskData)), programs(std::move(programs)) {}
  Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(
      const std::string& profileID) override;
  // Not supported: an invalid-operation error.
  Engine::Task<std::vector<std::shared_ptr<const Model::ProfileProgressModel>>> GetAllAsync() override;

 private:
  std::shared_ptr<::VeskData::IVeskData> veskData;
  std::shared_ptr<const Configuration::IProgramConfigRegistry> programs;
};

}  // namespace VazDashboard::Repository::ProgramProgress
