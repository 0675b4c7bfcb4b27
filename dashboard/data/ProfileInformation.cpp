/*
 * Loads a profile's name and picture from the host when the selected profile id changes, publishes
 * them through a live value, and reads and writes per-profile settings in the preference store. A
 * new id reaches OnProfileIDChanged, which clears the profile and then starts the load. The data
 * sources do their work during the call and return tasks that are already finished or failed.
 */
#include "dashboard/data/ProfileInformation.h"

#include "core/json/Json.h"
#include "dashboard/core/TaskExtensions.h"
#include "platform/device/Preferences.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Repository::Profile {

using Model::Data::MutableLiveData;

Engine::Task<std::shared_ptr<ProfileInformationModel>> LocalProfileDataSource::GetAsync(
    const std::string& profileID) {
  // An exception from the provider leaves this method directly; it is not turned into a failed
  // task.
  auto name = provider->GetProfileName(profileID);
  auto picture = provider->GetProfilePicture(profileID);
  return Engine::Task<>::FromResult(std::make_shared<ProfileInformationModel>(profileID, name, picture));
}

Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> LocalProfileDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<ProfileInformationModel>>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

ProfileInformationRepository::ProfileInformationRepository(
    std::shared_ptr<IDataSource<ProfileInformationModel, std::string>> dataSource)
    : BaseRepository(std::move(dataSource)),
      profile(std::make_shared<MutableLiveData<std::shared_ptr<ProfileInformationModel>>>(nullptr)),
      accountID(std::make_shared<MutableLiveData<std::string>>("")),
      profileID(std::make_shared<MutableLiveData<std::string>>("")),
      galleryPath(std::make_shared<MutableLiveData<std::string>>("")),
      level(std::make_shared<MutableLiveData<int>>(0)) {
  profileID->ValueChanged().Subscribe({this, &ProfileInformationRepository::OnProfileIDChanged});
}

ProfileInformationRepository::~ProfileInformationRepository() {
  // Callers of ProfileID() may hold the live value longer than this object exists; without this
  // call a later id change would reach a destroyed repository.
  profileID->ValueChanged().Unsubscribe({this, &ProfileInformationRepository::OnProfileIDChanged});
}

void ProfileInformationRepository::OnProfileIDChanged(const std::string& id) {
  // Cleared first, so that followers don't keep showing the previous profile while the new one
  // loads.
  profile->PostValue(nullptr);
  // The callback holds its own reference to the live value and doesn't use this, so a load that
  // ends after the repository is gone still has a valid target.
  auto target = profile;
  ExecuteAsync(GetAsync(id, false), [target](const std::shared_ptr<ProfileInformationModel>& loaded) {
    target->PostValue(loaded);
  });
}

Engine::Task<std::shared_ptr<ProfileSettingsModel>> PrefsProfileSettingsDataSource::GetProfileSettings(
    const std::string& profileID) {
  auto key = Key(profileID);
  if (!Engine::Preferences::HasKey(key))
    return Engine::Task<>::FromResult(std::make_shared<ProfileSettingsModel>(profileID));
  try {
    auto stored = Utils::Json::Deserialize<ProfileSettingsModel>(Engine::Preferences::GetString(key));
    return Engine::Task<>::FromResult(std::make_shared<ProfileSettingsModel>(stored));
  } catch (...) {
    return Engine::Task<>::FromException<std::shared_ptr<ProfileSettingsModel>>(std::current_exception());
  }
}

Engine::Task<> PrefsProfileSettingsDataSource::SaveProfileSettings(const ProfileSettingsModel& model) {
  Engine::Preferences::SetString(Key(model.ID()), Utils::Json::Serialize(model, nullptr, true));
  Engine::Preferences::Save();
  return Engine::Task<>::CompletedTask();
}

Engine::Task<std::vector<std::shared_ptr<ProfileSettingsModel>>>
PrefsProfileSettingsDataSource::GetAllAsync() {
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<ProfileSettingsModel>>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

}  // namespace VazDashboard::Repository::Profile
