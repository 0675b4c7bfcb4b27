/*
 * Turns a change of the selected profile ID into a reload of the profile that pages show. The
 * constructor subscribes to the ID's live value, the handler clears the profile and posts what the
 * base repository loads, and the destructor takes the subscription back.
 */
#include "dashboard/data/profile/ProfileInformationRepository.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/profile/ProfileInformationModel.h"

namespace VazDashboard::Repository::Profile {

using Model::Data::MutableLiveData;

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
  // Callers may hold this live value longer than the repository lives, so the handler has to go
  // first.
  profileID->ValueChanged().Unsubscribe({this, &ProfileInformationRepository::OnProfileIDChanged});
}

void ProfileInformationRepository::OnProfileIDChanged(const std::string& id) {
  profile->PostValue(nullptr);
  // The callback captures the live value instead of `this`, so a load that ends after the
  // repository is gone still has a valid target.
  auto target = profile;
  ExecuteAsync(GetAsync(id, false), [target](const std::shared_ptr<ProfileInformationModel>& loaded) {
    target->PostValue(loaded);
  });
}

}  // namespace VazDashboard::Repository::Profile
