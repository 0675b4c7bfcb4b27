/*
 * Arranges profile data in two chains of model, data source and repository, one for the profile
 * shown and one for its settings. In the first, the selected id is the input: posting to the live
 * value from ProfileID() makes the repository load that profile and post it to the one from
 * Profile(). In the second, reads go through BaseRepository, while saves go straight to the data
 * source.
 */
#pragma once
// The selected account, profile, level and gallery folder as live values every page follows, the
// selected profile's name and picture from the host, and the dashboard's own per-profile settings
// kept in the preference store.
#include <memory>
#include <string>

#include "dashboard/core/LiveData.h"
#include "dashboard/data/BaseRepository.h"
#include "dashboard/data/IHasUniqueID.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Task.h"

namespace Engine {
class Sprite;
}

namespace VazDashboard::Model {

// Fixed once built: there are no setters, so a changed name or picture needs a new model, and
// holders of the old one keep what they have.
class ProfileInformationModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProfileInformationModel(std::string id, std::string name, std::shared_ptr<Engine::Sprite> picture)
      : id(std::move(id)), name(std::move(name)), picture(std::move(picture)) {}
  const std::string& ID() const override { return id; }
  const std::string& Name() const { return name; }
  const std::shared_ptr<Engine::Sprite>& Picture() const { return picture; }

 private:
  std::string id, name;
  std::shared_ptr<Engine::Sprite> picture;
};

// Stored as JSON with the one member "hoplarkSync"; the id is not stored.
class ProfileSettingsModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProfileSettingsModel() = default;
  explicit ProfileSettingsModel(std::string id) : id(std::move(id)) {}
  const std::string& ID() const override { return id; }
  bool HoplarkSync() const { return hoplarkSync; }
  // Changes this object only; the value reaches the store when the model is passed to
  // SaveProfileSettings.
  void SetHoplarkSync(bool value) { hoplarkSync = value; }

 private:
  std::string id;

 public:
  bool hoplarkSync = false;
  VESK_RECORD(ProfileSettingsModel, hoplarkSync)
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Repository::Profile {

using Model::ProfileInformationModel;
using Model::ProfileSettingsModel;
// Shared ownership lets a page hold a value independently of the repository's lifetime, and the
// mutable type lets it post as well as follow.
template <class T>
using LiveValue = std::shared_ptr<Model::Data::MutableLiveData<T>>;

// The host's side.
class IProfileDataProvider {
 public:
  virtual ~IProfileDataProvider() = default;
  // LocalProfileDataSource::GetAsync calls this and then GetProfilePicture directly, so a slow
  // provider holds up the caller.
  virtual std::string GetProfileName(const std::string& profileID) = 0;
  virtual std::shared_ptr<Engine::Sprite> GetProfilePicture(const std::string& profileID) = 0;
};

// Holds nothing but the provider: each GetAsync asks it again and builds a new model. GetAllAsync
// gives a task failed with a not-implemented error.
class LocalProfileDataSource : public IDataSource<ProfileInformationModel, std::string> {
 public:
  explicit LocalProfileDataSource(std::shared_ptr<IProfileDataProvider> provider)
      : provider(std::move(provider)) {}
  Engine::Task<std::shared_ptr<ProfileInformationModel>> GetAsync(const std::string& profileID) override;
  Engine::Task<std::vector<std::shared_ptr<ProfileInformationModel>>> GetAllAsync() override;

 private:
  std::shared_ptr<IProfileDataProvider> provider;
};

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
  // Handed out as LiveData, not as MutableLiveData like the four values above: the repository
  // itself posts the profile, in answer to a new id.
  virtual std::shared_ptr<Model::Data::LiveData<std::shared_ptr<ProfileInformationModel>>> Profile() = 0;
};

class ProfileInformationRepository : public BaseRepository<ProfileInformationModel, std::string>,
                                     public IProfileInformationRepository {
 public:
  explicit ProfileInformationRepository(
      std::shared_ptr<IDataSource<ProfileInformationModel, std::string>> dataSource);
  ~ProfileInformationRepository() override;

  Engine::Task<std::shared_ptr<ProfileInformationModel>> GetAsync(const std::string& profileID,
                                                                  bool forceRefresh = false) override {
    // The qualified name is needed, since a plain GetAsync would call this override again without
    // end. The default argument is repeated because C++ takes it from the static type used in the
    // call, not from the overridden method.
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
  void OnProfileIDChanged(const std::string& id);

  LiveValue<std::shared_ptr<ProfileInformationModel>> profile;
  // Of these three, only profileID triggers work in this class; accountID and galleryPath, like
  // level, are just kept for those who follow them.
  LiveValue<std::string> accountID, profileID, galleryPath;
  LiveValue<int> level;
};

class IProfileSettingsDataSource {
 public:
  virtual ~IProfileSettingsDataSource() = default;
  virtual Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetProfileSettings(
      const std::string& profileID) = 0;
  virtual Engine::Task<> SaveProfileSettings(const ProfileSettingsModel& model) = 0;
};

// Under "<profile id>.ProfileSettings" in the preference store.
class PrefsProfileSettingsDataSource : public IProfileSettingsDataSource,
                                       public IDataSource<ProfileSettingsModel, std::string> {
 public:
  // A new model (the switch off) when nothing is stored; nothing is written. Invalid stored JSON
  // fails the task with the parser's error.
  Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetProfileSettings(
      const std::string& profileID) override;
  // Both interfaces lead to the same read, so BaseRepository gets the same default model and the
  // same errors as a direct caller.
  Engine::Task<std::shared_ptr<ProfileSettingsModel>> GetAsync(const std::string& profileID) override {
    return GetProfileSettings(profileID);
  }
  // Writes and saves the store at once.
  Engine::Task<> SaveProfileSettings(const ProfileSettingsModel& model) override;
  Engine::Task<std::vector<std::shared_ptr<ProfileSettingsModel>>> GetAllAsync() override;
  // Reading and saving share this key: "p7" becomes "p7.ProfileSettings". With another suffix,
  // settings already stored would no longer be found.
  static std::string Key(const std::string& profileID) { return profileID + ".ProfileSettings"; }
};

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
  // Takes the concrete class because it offers both interfaces: IDataSource for the base and
  // IProfileSettingsDataSource for the member. The base is initialized first and must get a copy;
  // a move there would leave the member null.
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
  std::shared_ptr<IProfileSettingsDataSource> dataSource;
};

}  // namespace VazDashboard::Repository::Profile
