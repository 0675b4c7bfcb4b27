/*
 * Keeps the dashboard's current selection in shared live values and loads profiles through the
 * base repository. A page selects a profile by writing the profile ID; the repository reacts to
 * that write and publishes the loaded profile, which pages can only observe. Lookups by ID go past
 * the selection and leave it as it is.
 */
#pragma once
// The repository of profile information (with `IProfileInformationRepository`).
#include <memory>
#include <string>

#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/profile/ProfileInformationModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::Profile {

using Model::ProfileInformationModel;

// Shared, so a getter hands out the same live value on each call: a holder sees later changes and
// can write new ones.
template <class T>
using LiveValue = std::shared_ptr<Model::Data::MutableLiveData<T>>;

class IProfileInformationRepository {
 public:
  virtual ~IProfileInformationRepository() = default;
  virtual Engine::Task<std::shared_ptr<ProfileInformationModel>> GetAsync(const std::string& profileID,
                                                                          bool forceRefresh = false) = 0;
  virtual Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> GetAllAsync(
      bool forceRefresh = false) = 0;
  virtual LiveValue<std::string> AccountID() = 0;
  virtual LiveValue<std::string> ProfileID() = 0;
  virtual LiveValue<std::string> GalleryPath() = 0;
  virtual LiveValue<int> Level() = 0;
  // Typed as plain LiveData, unlike the others, because the profile follows from the ID and is not
  // for callers to write.
  virtual std::shared_ptr<Model::Data::LiveData<std::shared_ptr<ProfileInformationModel>>> Profile() = 0;
};

// The lookups are forwarded by hand, since a method of one base class does not implement a virtual
// method of another.
class ProfileInformationRepository : public BaseRepository<ProfileInformationModel, std::string>,
                                     public IProfileInformationRepository {
 public:
  explicit ProfileInformationRepository(
      std::shared_ptr<IDataSource<ProfileInformationModel, std::string>> dataSource);
  ~ProfileInformationRepository() override;

  Engine::Task<std::shared_ptr<ProfileInformationModel>> GetAsync(const std::string& profileID,
                                                                  bool forceRefresh = false) override {
    // The qualification is needed: a bare GetAsync would find this override again and recurse
    // without end.
    return BaseRepository::GetAsync(profileID, forceRefresh);
  }
  Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> GetAllAsync(
      bool forceRefresh = false) override {
    return BaseRepository::GetAllAsync(forceRefresh);
  }
  LiveValue<std::string> AccountID() override { return accountID; }
  LiveValue<std::string> ProfileID() override { return profileID; }
  LiveValue<std::string> GalleryPath() override { return galleryPath; }
  LiveValue<int> Level() override { return level; }
  std::shared_ptr<Model::Data::LiveData<std::shared_ptr<ProfileInformationModel>>> Profile() override {
    return profile;
  }

 private:
  // Runs when the ID really changes; writing the same ID twice loads once.
  void OnProfileIDChanged(const std::string& id);

  // Null before the first selection, while a load is running, and when the load itself gives null.
  LiveValue<std::shared_ptr<ProfileInformationModel>> profile;
  // Of these, only profileID has a handler here; writing the account or the gallery path loads
  // nothing.
  LiveValue<std::string> accountID, profileID, galleryPath;
  LiveValue<int> level;
};

}  // namespace VazDashboard::Repository::Profile
