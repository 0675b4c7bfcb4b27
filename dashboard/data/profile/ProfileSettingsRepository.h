/*
 * Reads a profile's settings through the base repository and saves them directly through the data
 * source. Both paths use the one source object passed to the constructor, so a save goes to the
 * place that reads come from.
 */
#pragma once
// The repository of profile settings (with `IProfileSettingsRepository`).
#include <memory>
#include <string>

#include "dashboard/core/LiveData.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/profile/IProfileSettingsDataSource.h"
#include "dashboard/data/profile/PrefsProfileSettingsDataSource.h"
#include "dashboard/data/profile/ProfileSettingsModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::Profile {

using Model::ProfileSettingsModel;

class IProfileSettingsRepository {
 public:
  virtual ~IProfileSettingsRepository() = default;
  virtual Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetProfileSettings(
      const std::string& profileID) = 0;
  virtual Engine::Task<> SaveProfileSettings(const ProfileSettingsModel& model) = 0;
};

class ProfileSettingsRepository : public BaseRepository<ProfileSettingsModel, std::string>,
                                  public IProfileSettingsRepository {
 public:
  // In the initialisers `dataSource` means the parameter. The base is initialised first and gets a
  // copy, and only then is the pointer moved into the member; moving it earlier would leave the
  // member null.
  explicit ProfileSettingsRepository(std::shared_ptr<PrefsProfileSettingsDataSource> dataSource)
      : BaseRepository(dataSource), dataSource(std::move(dataSource)) {}
  Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetProfileSettings(
      const std::string& profileID) override {
    return GetAsync(profileID, false);
  }
  Engine::Task<> SaveProfileSettings(const ProfileSettingsModel& model) override {
    return dataSource->SaveProfileSettings(model);
  }

 private:
  // The same object the base reads from, kept here through the interface that offers the save.
  std::shared_ptr<IProfileSettingsDataSource> dataSource;
};

}  // namespace VazDashboard::Repository::Profile
