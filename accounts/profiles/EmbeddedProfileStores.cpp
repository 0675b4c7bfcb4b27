/*
 * Keeps profiles in shared folders chosen by the sign-in state and hands server operations to the
 * web server manager. The path helpers ask the session on each call, so a sign-in or sign-out
 * changes both the folder and the preference key of the current profile. One edition initializes
 * from the server when it has a session and a network and from files otherwise, and sends its
 * changes through the online steps. The other works through the offline steps alone and makes its
 * own ids and times. Operations that change a profile call UpdatePath first.
 */
#include "accounts/profiles/EmbeddedProfileStores.h"

#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <memory>

#include "accounts/profiles/ProfileIds.h"
#include "engine/debug/Debug.h"
#include "engine/device/CommonDeviceState.h"
#include "engine/device/DefineUtil.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/SessionSet.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/runtime/Guid.h"
#include "records/log/LogManager.h"
#include "web/WebServerManager.h"

namespace {

WebProfileInfo PacketOf(const ProfileInfo& info) {
  return WebProfileInfo{info.profile_ID(), info.name(), info.birthYear_packet(), info.gender_packet(),
                        info.profileImage_packet()};
}

// Create, delete and edit differ only in the manager method, which is passed as a member pointer.
// A null record never reaches the server: `onFinish` hears false before this returns.
void Forward(ProfileRef info, std::function<void(bool)> onFinish,
             void (CommonWebServerManager::*operation)(const WebProfileInfo&, std::function<void(bool)>)) {
  if (!info) {
    if (onFinish) onFinish(false);
    return;
  }
  (WebServerManager::Instance().*operation)(PacketOf(*info), std::move(onFinish));
}

}  // namespace

// ---- shared folders ----

std::string EmbeddedProfilePaths::ProfileRoot() {
  return CommonGlobalStateData::SharedDataFolder() + "Profile/";
}

// Goes by the session set alone; whether there is a network is a separate question that callers
// ask themselves.
bool EmbeddedProfilePaths::IsSignedIn() { return !CommonGlobalStateData::sessionSet->IsNullOrEmpty(); }

std::string EmbeddedProfilePaths::ProfileFolder() {
  // Without a session the result is the root plus "NotAccount/"; with the account id "abc" it is
  // the root plus "Account/abc/".
  if (!IsSignedIn()) return ProfileRoot() + "NotAccount/";
  const auto& accountId = CommonGlobalStateData::sessionSet->accId;
  // The account id comes from the shared session file: it names a folder only when it is plain.
  if (!ProfileIds::IsValid(accountId)) {
    Debug::LogError("the session's account id cannot name a profile folder");
    // An empty path, not the "NotAccount/" folder, so profiles of a session with an unusable id do
    // not mix with those kept without a session.
    return {};
  }
  return ProfileRoot() + "Account/" + accountId + "/";
}

// Stops above the account id, so there is one current-profile folder per sign-in state, not one
// per account.
std::string EmbeddedProfilePaths::GetCurrentProfileSavePath() {
  return ProfileRoot() + (IsSignedIn() ? "Account/" : "NotAccount/");
}

// ---- both embedded editions ----

void EmbeddedProfileStore::ProfileList(std::function<void(std::vector<Profile>)> response) {
  WebServerManager::Instance().ProfileList([response](std::shared_ptr<ProfileListAck> answer) {
    // A null answer is passed on as an empty list, so the listener is called in both cases.
    if (response) response(answer ? answer->profiles : std::vector<Profile>{});
  });
}
void EmbeddedProfileStore::ProfileCreate(ProfileRef info, std::function<void(bool)> onFinish) {
  Forward(std::move(info), std::move(onFinish), &CommonWebServerManager::ProfileCreate);
}
void EmbeddedProfileStore::ProfileDelete(ProfileRef info, std::function<void(bool)> onFinish) {
  Forward(std::move(info), std::move(onFinish), &CommonWebServerManager::ProfileDelete);
}
void EmbeddedProfileStore::ProfileEdit(ProfileRef info, std::function<void(bool)> onFinish) {
  Forward(std::move(info), std::move(onFinish), &CommonWebServerManager::ProfileEdit);
}

// ---- Korean embedded edition ----

CONFIGIDX PM_Korea_Embed::CurrentProfileKey() const {
  // Each sign-in state has its own key, so choosing a profile while signed out leaves the
  // signed-in choice alone.
  return EmbeddedProfilePaths::IsSignedIn() ? CONFIGIDX::CURRENT_PROFILE_ID_ONLINE
                                            : CONFIGIDX::CURRENT_PROFILE_ID_LOCAL;
}

void PM_Korea_Embed::OnInitialize(ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  // A session without a network starts from the files. That path takes no failure step, so
  // `OnFailed` can be called only on the online one.
  if (EmbeddedProfilePaths::IsSignedIn() && VeskInternetManager::IsNetwork())
    Initialize_online(std::move(OnSuccess), std::move(OnFailed));
  else
    Initialize_offline(std::move(OnSuccess));
}

// Only prepares the hooks; RefreshFromServer runs them. They capture `this`, so the store has to
// live until the refresh is done.
void PM_Korea_Embed::Initialize_online(ProfileAction OnSuccess, ProfileAction OnFailed) {
  RefreshSteps steps;
  steps.initializing = true;
  steps.onEmpty = [this] { profileDic.clear(); };
  // The device copy is replaced by the server's list.
  steps.beforeFill = [this] { LocalProfileDeleteAll(); };
  // The old device copy was deleted before the fill, so this save is what puts the new list on the
  // device.
  steps.afterList = [this] {
    MakeCurrentOrFirst();
    LocalStorageSaveProfileAll();
  };
  RefreshFromServer(std::move(OnSuccess), std::move(OnFailed), std::move(steps));
}

void PM_Korea_Embed::OnUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) {
  if (EmbeddedProfilePaths::IsSignedIn())
    return OnlineUpdateProfile(std::move(OnSuccess), std::move(OnFailed));
  OnUpdateProfileList();
  if (OnSuccess) OnSuccess();
}

// Create, delete and edit take the online steps whatever the sign-in state; only initializing and
// updating have an offline path.
void PM_Korea_Embed::OnCreateProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  CreateProfile_Online(std::move(info), std::move(OnSuccess), std::move(OnFailed));
  OnUpdateProfileList();
}

void PM_Korea_Embed::OnDeleteProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  DeleteProfile_Online(std::move(info), std::move(OnSuccess), std::move(OnFailed));
}

void PM_Korea_Embed::OnEditProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  EditProfileInfo_Online(std::move(info), std::move(OnSuccess), std::move(OnFailed));
}

// ---- the partner firm's embedded edition ----

CONFIGIDX PM_Sriranka_Embed::CurrentProfileKey() const {
  return EmbeddedProfilePaths::IsSignedIn() ? CONFIGIDX::CURRENT_PROFILE_ID_EMBEDDED_EMAIL
                                            : CONFIGIDX::CURRENT_PROFILE_ID_EMBEDDED;
}

// Equal names give false, as a sort needs. The collator puts "anna" before "Bob"; the byte order
// used without it puts "Bob" first, because 'B' is 0x42 and 'a' is 0x61.
bool PM_Sriranka_Embed::Before(const ProfileInfo& a, const ProfileInfo& b) const {
  // Kept per thread, not per world: the root-locale collator is a cache that holds no app state.
  static thread_local std::unique_ptr<icu::Collator> collator = [] {
    // ICU calls do nothing when handed a failing status, so it has to start at zero. A failed
    // creation is kept as null, so this thread then stays with the byte order.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  if (!collator) return a.name() < b.name();
  UErrorCode status = U_ZERO_ERROR;
  return collator->compareUTF8(a.name(), b.name(), status) == UCOL_LESS;
}

// The failure parameter is unnamed because nothing here calls it: no server takes part.
void PM_Sriranka_Embed::OnInitialize(ProfileAction OnSuccess, ProfileAction) {
  UpdatePath();
  Initialize_offline(std::move(OnSuccess));
}

void PM_Sriranka_Embed::OnUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) {
  // Other apps write to the shared folder, so the files are read again before the list is rebuilt.
  // If that fails, the list is not rebuilt.
  if (!LocalStorageLoad()) {
    if (OnFailed) OnFailed();
    return;
  }
  OnUpdateProfileList();
  if (OnSuccess) OnSuccess();
}

void PM_Sriranka_Embed::OnCreateProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  // No server hands out an id here, so the record gets a new GUID, its creation time and an update
  // time of 0; editing and deleting stamp the update time later.
  if (info) {
    latestCreateProfileID = Engine::Guid::NewGuid().ToString();
    info->SetProfileId(latestCreateProfileID);
    info->SetCreateTime(DefineUtil::GetCurrUnixTimeMilliseconds());
    info->SetUpdateTime(0);
  }
  // The file is written before the success step rebuilds the list.
  if (CreateProfile_Offline(std::move(info), nullptr, std::move(OnFailed))) {
    OnUpdateProfileList();
    if (OnSuccess) OnSuccess();
  }
}

void PM_Sriranka_Embed::OnDeleteProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  // The deletions line then carries the deletion time.
  if (info) info->SetUpdateTime(DefineUtil::GetCurrUnixTimeMilliseconds());
  DeleteProfile_Offline(std::move(info), std::move(OnSuccess), std::move(OnFailed));
}

void PM_Sriranka_Embed::OnEditProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  // Stamped before the offline edit, so that the edit works on a record with the new time.
  if (info) info->SetUpdateTime(DefineUtil::GetCurrUnixTimeMilliseconds());
  EditProfileInfo_Offline(std::move(info), std::move(OnSuccess), std::move(OnFailed));
}

// Stores the choice twice: in this app's preferences and as a text line in the shared folder, for
// example "Account/CurrentProfileLogin.data" with a session. `currentProfile` changes before
// OnSuccess and RaiseChanged run, so both find the new profile in place.
void PM_Sriranka_Embed::SetCurrentProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  if (!info) {
    if (OnFailed) OnFailed();
    return;
  }
  bool signedIn = EmbeddedProfilePaths::IsSignedIn();
  ConfigPlayerPrefs::setString(CurrentProfileKey(), info->profile_ID());
  UtilFileReader::SDCardSaveTextLineFile(info->profile_ID(),
                                         signedIn ? "CurrentProfileLogin.data" : "CurrentProfileLogOut.data",
                                         EmbeddedProfilePaths::GetCurrentProfileSavePath());
  // The log file is closed while the previous profile is still the current one.
  if (auto* log = LogManager::Instance()) log->FileClose();
  currentProfile = info;
  if (OnSuccess) OnSuccess();
  RaiseChanged();
}

bool PM_Sriranka_Embed::IsNamePreventDuplication(const std::string& name) {
  // Reads the files first, so names that another app added count too. A failed load answers false
  // without comparing.
  if (!LocalStorageLoad()) return false;
  return ProfileStore::IsNamePreventDuplication(name);
}
