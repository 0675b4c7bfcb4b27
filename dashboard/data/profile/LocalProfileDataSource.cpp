/*
 * Builds a profile model from the name and picture that the host's provider returns. The provider
 * is called directly, so the returned task is already completed.
 */
#include "dashboard/data/profile/LocalProfileDataSource.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/profile/ProfileInformationModel.h"

namespace VazDashboard::Repository::Profile {

Engine::Task<std::shared_ptr<ProfileInformationModel>> LocalProfileDataSource::GetAsync(
    const std::string& profileID) {
  auto name = provider->GetProfileName(profileID);
  auto picture = provider->GetProfilePicture(profileID);
  return Engine::Task<>::FromResult(std::make_shared<ProfileInformationModel>(profileID, name, picture));
}

Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> LocalProfileDataSource::GetAllAsync() {
  // The error travels in the task and surfaces when its result is read, not at the call.
  return Engine::Task<>::FromException<std::vector<std::shared_ptr<ProfileInformationModel>>>(
      std::make_exception_ptr(Engine::NotImplementedException("GetAllAsync")));
}

}  // namespace VazDashboard::Repository::Profile
