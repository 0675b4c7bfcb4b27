#pragma once
// The profile store through which every screen and game reads and changes child profiles; one
// implementation per edition. Records are shared: the list a store hands out holds its own
// records, so an edit through any of them is an edit of the store's record.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/profiles/ProfileInfo.h"
#include "web/messages/ProfileMessages.h"

using ProfileRef = std::shared_ptr<ProfileInfo>;
using ProfileAction = std::function<void()>;

class IProfileManager {
 public:
  virtual ~IProfileManager() = default;

  virtual int32_t MaxCreateLimit() const = 0;
  virtual void MaxCreateLimit(int32_t limit) = 0;
  virtual bool IsLogin() const = 0;
  virtual void IsLogin(bool login) = 0;
  virtual int32_t MinProfileCount() const = 0;
  virtual void MinProfileCount(int32_t count) = 0;
  virtual int32_t ProfileCount() const = 0;
  // One more profile may be made.
  virtual bool IsCreated() const = 0;
  // A profile may be deleted.
  virtual bool IsDeleted() const = 0;
  virtual bool IsInitialize() const = 0;
  virtual std::string KidsProfileID() const = 0;
  virtual void KidsProfileID(std::string id) = 0;
  virtual ProfileRef CurrentProfile() = 0;
  virtual std::function<void(const std::string&, ProfileAction)>& OnProfileView() = 0;
  // The current-profile change event; one listener, setting it replaces the previous one.
  virtual ProfileAction& OnCurrentProfileChanged() = 0;
  virtual std::string LatestCreateProfileID() const = 0;
  virtual void LatestCreateProfileID(std::string id) = 0;

  virtual void TestInit() = 0;
  virtual const std::vector<ProfileRef>& GetList() = 0;
  // The record of that id; an empty or unknown id selects the first in the edition's order.
  virtual ProfileRef GetProfileUUID(const std::string& uuid) = 0;
  virtual bool IsProfile(const std::string& uuid) const = 0;
  virtual ProfileRef GetProfileIdx(int idx) = 0;
  virtual void SetCurrentProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) = 0;
  virtual ProfileRef GetCurrentProfile() = 0;
  virtual void SetAppProgressInfo(const std::string& AppIdentification, int32_t contentsCount,
                                  int32_t CompleteCount) = 0;
  virtual float AppProgress(const std::string& AppIdentification) const = 0;
  virtual void OnInitManager() = 0;
  virtual void OnUpdateProfileCreateLimit() = 0;
  virtual void OnCreateProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) = 0;
  virtual void OnDeleteProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) = 0;
  virtual void OnEditProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) = 0;
  virtual void OnInitialize(ProfileAction OnSuccess, ProfileAction OnFailed) = 0;
  virtual void OnUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) = 0;
  // The deletions file's records, oldest first; none when there is no file.
  virtual std::vector<ProfileInfo> ReadDeleteProfileFile() = 0;
  virtual void DeleteProfileFileDelete() = 0;
  virtual void LocalStorageDeleteInfoSave(const std::string& profileLine) = 0;
  virtual bool SetProfileUpdate(const std::vector<Profile>& list) = 0;
  virtual bool IsNamePreventDuplication(const std::string& name) = 0;
  virtual void EmbeddedProfileInit() = 0;
  // The account's profiles from the server; `response` hears the answer's list (not called on a
  // failure, which ends in a box whose OK restarts the app).
  virtual void ProfileList(std::function<void(std::vector<Profile>)> response) = 0;
  virtual void ProfileCreate(ProfileRef info, std::function<void(bool)> onFinish) = 0;
  virtual void ProfileDelete(ProfileRef info, std::function<void(bool)> onFinish) = 0;
  virtual void ProfileEdit(ProfileRef info, std::function<void(bool)> onFinish) = 0;
};
