#pragma once
// Keeps each child's dashboard settings as JSON in the preference store.
#include <memory>
#include <string>

#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/profile/IProfileSettingsDataSource.h"
#include "dashboard/data/profile/ProfileSettingsModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::Profile {

using Model::ProfileSettingsModel;

// Under "<profile id>.ProfileSettings" in the preference store.
class PrefsProfileSettingsDataSource : public IProfileSettingsDataSource,
                                       public IDataSource<ProfileSettingsModel, std::string> {
 public:
  // A new model (the switch off) when nothing is stored; nothing is written. Invalid stored JSON
  // fails the task with the parser's error.
  Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetProfileSettings(
      const std::string& profileID) override;
  Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetAsync(const std::string& profileID) override {
    return GetProfileSettings(profileID);
  }
  // Writes and saves the store at once.
  Engine::Task<> SaveProfileSettings(const ProfileSettingsModel& model) override;
  Engine::Task<std::vector<std::shared_ptr<ProfileSettingsModel>>> GetAllAsync() override;
  static std::string Key(const std::string& profileID) { return profileID + ".ProfileSettings"; }
};

}  // namespace VazDashboard::Repository::Profile
