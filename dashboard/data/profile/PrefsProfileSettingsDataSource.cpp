/*
 * Reads and writes one JSON text per profile in the preference store. Both directions build the
 * key with Key, so a saved model is found again under the ID it carries.
 */
#include "dashboard/data/profile/PrefsProfileSettingsDataSource.h"

#include "core/json/Json.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/profile/ProfileSettingsModel.h"
#include "platform/device/Preferences.h"

namespace VazDashboard::Repository::Profile {

Engine::Task<std::shared_ptr<ProfileSettingsModel>> PrefsProfileSettingsDataSource::GetProfileSettings(
    const std::string& profileID) {
  auto key = Key(profileID);
  if (!Engine::Preferences::HasKey(key))
    return Engine::Task<>::FromResult(std::make_shared<ProfileSettingsModel>(profileID));
  // Covers reading, parsing and copying, so a failure in them comes back inside the task and not
  // as a throw from the call.
  try {
    auto stored = Utils::Json::Deserialize<ProfileSettingsModel>(Engine::Preferences::GetString(key));
    return Engine::Task<>::FromResult(std::make_shared<ProfileSettingsModel>(stored));
  } catch (...) {
    return Engine::Task<>::FromException<std::shared_ptr<ProfileSettingsModel>>(std::current_exception());
  }
}

Engine::Task<> PrefsProfileSettingsDataSource::SaveProfileSettings(const ProfileSettingsModel& model) {
  // The key comes from the model itself, so its ID must be that of the profile the settings belong
  // to.
  Engine::Preferences::SetString(Key(model.ID()), Utils::Json::Serialize(model, nullptr, true));
  Engine::Preferences::Save();
  return Engine::Task<>::CompletedTask();
}

Engine::Task<std::vector<std::shared_ptr<ProfileSettingsModel>>>
PrefsProfileSettingsDataSource::GetAllAsync() {
  // Reported through the task, like the read errors above.
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<ProfileSettingsModel>>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

}  // namespace VazDashboard::Repository::Profile
