#pragma once
// The source that reads and saves a child's dashboard settings (the partner sync switch).
#include <memory>
#include <string>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/profile/ProfileSettingsModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::Profile {

using Model::ProfileSettingsModel;

class IProfileSettingsDataSource {
 public:
  virtual ~IProfileSettingsDataSource() = default;
  virtual Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetProfileSettings(
      const std::string& profileID) = 0;
  virtual Engine::Task<> SaveProfileSettings(const ProfileSettingsModel& model) = 0;
};

}  // namespace VazDashboard::Repository::Profile
