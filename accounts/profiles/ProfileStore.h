#pragma once
// The device machinery every profile store shares: one ".profile" file per profile (its line
// form as the first line) in the store's folder, the deletions file "DeleteProfileInfos.profile"
// beside them, the guest profile, and device creation, deletion and edit. The editions differ in
// their folder, the preference key of the current profile, their order and which operations go to
// the server; they override the hooks below.
#include <map>

#include "accounts/profiles/IProfileManager.h"
#include "engine/storage/ConfigPlayerPrefs.h"

class ProfileStore : public IProfileManager {
 public:
  struct ProgressInfo {
    int32_t contentsCount = 0;
    int32_t contentCompleteCount = 0;
  };

  int32_t MaxCreateLimit() const override { return maxCreateLimit; }
  void MaxCreateLimit(int32_t limit) override { maxCreateLimit = limit; }
  bool IsLogin() const override { return isLogin; }
  void IsLogin(bool login) override { isLogin = login; }
  int32_t MinProfileCount() const override { return minProfileCount; }
  void MinProfileCount(int32_t count) override { minProfileCount = count; }
  int32_t ProfileCount() const override { return static_cast<int32_t>(profileDic.size()); }
  bool IsCreated() const override { return ProfileCount() < maxCreateLimit; }
  bool IsDeleted() const override { return ProfileCount() > minProfileCount; }
  bool IsInitialize() const override { return initialize; }
  std::string KidsProfileID() const override { return kidsProfileID; }
  void KidsProfileID(std::string id) override { kidsProfileID = std::move(id); }
  ProfileRef CurrentProfile() override { return GetCurrentProfile(); }
  std::function<void(const std::string&, ProfileAction)>& OnProfileView() override { return onProfileView; }
  ProfileAction& OnCurrentProfileChanged() override { return onCurrentProfileChanged; }
  std::string LatestCreateProfileID() const override { return latestCreateProfileID; }
  void LatestCreateProfileID(std::string id) override { latestCreateProfileID = std::move(id); }

  void TestInit() override;
  const std::vector<ProfileRef>& GetList() override { return profileList; }
  ProfileRef GetProfileUUID(const std::string& uuid) override;
  bool IsProfile(const std::string& uuid) const override { return profileDic.count(uuid) != 0; }
  ProfileRef GetProfileIdx(int idx) override;
  void SetCurrentProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) override;
  ProfileRef GetCurrentProfile() override;
  void SetAppProgressInfo(const std::string& AppIdentification, int32_t contentsCount,
                          int32_t CompleteCount) override;
  float AppProgress(const std::string& AppIdentification) const override;
  void OnInitManager() override { Initialize_offline(nullptr); }
  void OnUpdateProfileCreateLimit() override;
  std::vector<ProfileInfo> ReadDeleteProfileFile() override;
  void DeleteProfileFileDelete() override;
  void LocalStorageDeleteInfoSave(const std::string& profileLine) override;
  bool SetProfileUpdate(const std::vector<Profile>& list) override;
  bool IsNamePreventDuplication(const std::string& name) override;
  void EmbeddedProfileInit() override;

  // The folder last computed (ends with '/'; empty when none can be computed).
  const std::string& Path() const { return path; }

 protected:
  // ---- what the editions decide ----
  // The profile folder now, ending with '/'; empty when it cannot be named.
  virtual std::string ProfileFolder() const = 0;
  virtual CONFIGIDX CurrentProfileKey() const = 0;
  // Whether `a` comes before `b` in the edition's order.
  virtual bool Before(const ProfileInfo& a, const ProfileInfo& b) const;
  virtual const char* CreateLimitConstant() const = 0;

  // ---- the shared machinery ----
  void UpdatePath() { path = ProfileFolder(); }
  void Initialize_offline(ProfileAction OnSuccess);
  bool LocalStorageLoad();
  void CreateGuestProfile();
  void OnUpdateProfileList();
  std::vector<ProfileRef> SortedRecords() const;
  bool CreateProfile_Offline(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed);
  bool DeleteProfile_Offline(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed);
  bool EditProfileInfo_Offline(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed);
  // Runs OnFailed when not `allowed`; else holds the record, runs OnSuccess and writes its file.
  bool StoreOnDevice(bool allowed, const ProfileRef& info, ProfileAction OnSuccess, ProfileAction OnFailed);
  void LocalStorageSaveProfileAll();
  bool LocalProfileDeleteAll();
  void WriteProfileFile(const ProfileInfo& info);
  void DeleteProfileFile(const std::string& id);
  // Makes a record current without callbacks (the change event is raised).
  void MakeCurrent(ProfileRef info) { SetCurrentProfile(std::move(info), nullptr, nullptr); }
  void RaiseChanged();
  // Fills the held records from a server list; records with an id that cannot name a file are
  // left out (logged).
  void FillFromServer(const std::vector<Profile>& list);
  // Makes the current record current again, else the first of the list (none when it is empty).
  void MakeCurrentOrFirst();

  // ---- the server-backed editions ----
  // What a refresh from the server list does besides the shared steps (each may be empty).
  struct RefreshSteps {
    bool initializing = false;  // the store is initialized only after the success
    ProfileAction onEmpty;      // an empty list, before the failure
    ProfileAction beforeFill;   // before the records are replaced
    ProfileAction afterList;    // once the list is rebuilt, before the success
  };
  // Asks the server's list with the pair held until it answers. An empty list is a failure; any
  // other replaces the records and rebuilds the list before the success.
  void RefreshFromServer(ProfileAction OnSuccess, ProfileAction OnFailed, RefreshSteps steps);
  void OnlineUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) {
    RefreshFromServer(std::move(OnSuccess), std::move(OnFailed), {});
  }
  // The server operations: refused at once (OnFailed) past the limits, else the pair is held
  // until the server answers.
  bool CreateProfile_Online(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed);
  bool DeleteProfile_Online(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed);
  bool EditProfileInfo_Online(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed);
  void CreateProfileFinish(bool success) { Finish(OnlineCreateSuccess, OnlineCreateFailed, success); }
  void DeleteProfileFinish(bool success) { Finish(OnlineDeleteSuccess, OnlineDeleteFailed, success); }
  // An answered edit raises the change event before the success; the edited record stays held
  // either way.
  void EditProfileFinish(bool success);
  // Runs OnFailed at once when not `allowed`; else holds the pair in `held...` and sends.
  static bool SendHeld(bool allowed, ProfileAction& heldSuccess, ProfileAction& heldFailed,
                       ProfileAction OnSuccess, ProfileAction OnFailed, const std::function<void()>& send);
  // Clears a held pair, then runs the one of the outcome.
  static void Finish(ProfileAction& OnSuccess, ProfileAction& OnFailed, bool success);

  bool isLogin = false;
  std::string kidsProfileID;
  ProfileRef currentProfile;
  std::map<std::string, ProfileRef> profileDic;
  std::map<std::string, ProgressInfo> appProgressDic;
  std::vector<ProfileRef> profileList;
  std::string latestCreateProfileID;
  int32_t maxCreateLimit = 10;
  int32_t minProfileCount = 1;
  bool initialize = false;
  std::string path;
  ProfileAction OnlineInitSuccess, OnlineInitFailed;
  ProfileAction OnlineCreateSuccess, OnlineCreateFailed;
  ProfileAction OnlineDeleteSuccess, OnlineDeleteFailed;
  ProfileAction OnlineEditSuccess, OnlineEditFailed;
  ProfileAction onCurrentProfileChanged;
  std::function<void(const std::string&, ProfileAction)> onProfileView;

  static constexpr const char* kDeleteFile = "DeleteProfileInfos.profile";
};
