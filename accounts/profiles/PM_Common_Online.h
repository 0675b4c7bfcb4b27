#pragma once
// The profile store of the online edition. With an access token the profiles live on the message
// server (the GA profile messages); without one on the device, one file per profile in
// "<persistent>/<data root>/Profile/". Each call looks at the token anew.
//
// A create, delete or edit that the server refuses (or never answers) shows its box and takes
// the failure path at once; an edit stays on the device whatever the server answered.
#include "accounts/profiles/ProfileStore.h"

class PM_Common_Online : public ProfileStore {
 public:
  PM_Common_Online() = default;

  void OnInitialize(ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnCreateProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnDeleteProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void OnEditProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  void ProfileList(std::function<void(std::vector<Profile>)> response) override;
  void ProfileCreate(ProfileRef info, std::function<void(bool)> onFinish) override;
  void ProfileDelete(ProfileRef info, std::function<void(bool)> onFinish) override;
  void ProfileEdit(ProfileRef info, std::function<void(bool)> onFinish) override;

  static bool IsSignedIn();
  // The box text of a failed exchange: "DNS_FAILURE", with the client's message in a smaller line.
  static std::string NetworkFailureText(const std::string& message);

 protected:
  std::string ProfileFolder() const override;
  CONFIGIDX CurrentProfileKey() const override;
  const char* CreateLimitConstant() const override { return "profile_create_limited_online"; }

  void Initialize_online(ProfileAction OnSuccess, ProfileAction OnFailed);
};
