#pragma once
// The profile stores of the embedded editions, whose profile files sit in a folder of the
// device's shared storage that the maker's other apps read and write too:
// "<persistent>/../../../<data root>/Profile/NotAccount/" without a session, and
// ".../Profile/Account/<account id>/" with one. `PM_Korea_Embed` mirrors the profiles of the
// edition's message server there (legacy session messages); `PM_Sriranka_Embed` keeps them only
// there, with the current profile's id in "CurrentProfileLogOut.data" or "CurrentProfileLogin.data".
#include "accounts/profiles/ProfileStore.h"

// The shared folders of the embedded editions.
struct EmbeddedProfilePaths {
  // "<persistent>/../../../<data root>/Profile/", resolved.
  static std::string ProfileRoot();
  // The profile folder of the present sign-in state; empty when the session's account id cannot
  // name a folder.
  static std::string ProfileFolder();
  // The current-profile folder: ".../NotAccount/" or ".../Account/".
  static std::string GetCurrentProfileSavePath();
  // The legacy session holds a session id and an account id.
  static bool IsSignedIn();
};

// What both embedded editions share: the shared folder, their create limit, and the server
// operations handed to the web server manager.
class EmbeddedProfileStore : public ProfileStore {
 public:
  void ProfileList(std::function<void(std::vector<Profile>)> response) override;
  void ProfileCreate(ProfileRef info, std::function<void(bool)> onFinish) override;
  void ProfileDelete(ProfileRef info, std::function<void(bool)> onFinish) override;
  void ProfileEdit(ProfileRef info, std::function<void(bool)> onFinish) override;

 protected:
  EmbeddedProfileStore() { maxCreateLimit = 25; }
  std::string ProfileFolder() const override { return EmbeddedProfilePaths::ProfileFolder(); }
  const char* CreateLimitConstant() const override { return "profile_create_limited_embed"; }
};

class PM_Korea_Embed : public EmbeddedProfileStore {
 public:
  void OnInitialize(ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnCreateProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnDeleteProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnEditProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;

 protected:
  CONFIGIDX CurrentProfileKey() const override;

 private:
  void Initialize_online(ProfileAction OnSuccess, ProfileAction OnFailed);
};

class PM_Sriranka_Embed : public EmbeddedProfileStore {
 public:
  void OnInitialize(ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnCreateProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnDeleteProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnEditProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void SetCurrentProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  bool IsNamePreventDuplication(const std::string& name) override;

 protected:
  CONFIGIDX CurrentProfileKey() const override;
  // By name, in the culture-aware order of text.
  bool Before(const ProfileInfo& a, const ProfileInfo& b) const override;
};
