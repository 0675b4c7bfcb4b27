#pragma once
// Fixed sample profile progress for the mock mode and the tests.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::ProgramProgress {

// The five sample programs, keyed to "Profile1", for whatever profile is asked.
class MockProfileProgressDataSource final : public ProfileProgressSource {
 public:
  Engine::Task<std::shared_ptr<const Model::ProfileProgressModel>> GetAsync(
      const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<std::shared_ptr<const Model::ProfileProgressModel>>> GetAllAsync() override;
};

}  // namespace VazDashboard::Repository::ProgramProgress
