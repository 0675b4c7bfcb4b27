/*
 * Runs the profile store against the account service when there is an access token and against
 * local files when there is none. The public operations pick the branch, and the server ones build
 * a request that carries the token. Answers to create, delete and edit pass through one handler,
 * which turns a failed call or an error code into a message box and a false result. A failed list
 * request is stricter: its box restarts the app and the listener is not called.
 */
#include "accounts/profiles/PM_Common_Online.h"

#include "accounts/profiles/ProfileIds.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Application.h"
#include "platform/runtime/Guid.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"

namespace {

// Matches the whole id. ProfileList drops these profiles before it hands the list on.
bool IsDemoProfile(const std::string& id) {
  for (const char* demo :
       {"DEMO-PROFILE-1", "DEMO-PROFILE-2", "DEMO-PROFILE-3", "DEMO-PROFILE-4", "DEMO-PROFILE-5"})
    if (id == demo) return true;
  return false;
}

// The enum name is the text key, so renaming a code also changes which text is looked up.
std::string CodeText(ErrCode code) { return CommonExtension::ToLocalizedText(Engine::EnumName(code)); }

ReviewPreferences PreferencesOf(ProfileInfo& info) {
  const auto& flags = info.ReviewTime_Preferences();
  // Missing flags count as false and those after the fourth are ignored: {true, false, true} gives
  // true, false, true, false.
  auto at = [&](size_t i) { return i < flags.size() && flags[i]; };
  return ReviewPreferences{at(0), at(1), at(2), at(3)};
}

// Hides the overlay, then handles an answer of a create, delete or edit: a failure shows its box
// and `onFinish(false)` follows at once (the box stays up until its OK); a success calls
// `onAccepted` and `onFinish(true)`. An answer with an error code is the server's refusal, so it
// finishes as a failure: reporting it as success would tell the screen a profile was made,
// removed or changed when it was not.
template <class Ack>
WebRequestManager::Callback<Ack> FinishAnswer(const char* what, std::function<void(bool)> onFinish,
                                              std::function<void(Ack&)> onAccepted) {
  // Everything is captured by value because the answer can come after the caller has returned.
  // `what` stays a bare pointer, so it has to be a string literal or other text that lives as
  // long.
  return [what, onFinish, onAccepted](bool success, std::shared_ptr<Ack> answer, const std::string& error) {
    LoadingPopup::Hide();
    bool accepted = false;
    // A null answer counts as a network failure even if `success` is true, since the next branches
    // read through the pointer.
    if (!success || !answer) {
      Debug::LogError(std::string("AccountManager ") + what + " error message : " + error);
      MessageBoxPopup::ShowMessageBox(PM_Common_Online::NetworkFailureText(error), [] {});
    } else if (answer->errCode != ErrCode::NONE) {
      Debug::LogError("############ errCode: " + Engine::EnumName(answer->errCode));
      MessageBoxPopup::ShowMessageBox(CodeText(answer->errCode), [] {});
    } else {
      if (onAccepted) onAccepted(*answer);
      accepted = true;
    }
    // Reached from all three branches, so the caller hears one result. It comes after
    // `onAccepted`, so on success the store is already updated.
    if (onFinish) onFinish(accepted);
  };
}

// Sends behind the loading overlay; the answer goes to `FinishAnswer`.
template <class Ack, class Req>
void SendBehindOverlay(const Req& request, const char* what, std::function<void(bool)> onFinish,
                       std::function<void(Ack&)> onAccepted) {
  // The request goes out from the overlay's callback and is copied into it, because the caller's
  // local request may be gone by then.
  LoadingPopup::Show([request, what, onFinish, onAccepted] {
    WebRequestManager::Send<Ack>(request, FinishAnswer<Ack>(what, onFinish, onAccepted));
  });
}

// A request with the signed-in account's token.
template <class Req>
Req SignedRequest() {
  Req request;
  // Token and account type are read when the request is built, so a later sign-in change does not
  // alter a request already made.
  request.accessToken = CommonGlobalStateData::accessToken();
  request.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  return request;
}

// The fields the create and edit requests take from the profile alike.
template <class Req>
void FillProfileFields(Req& request, ProfileInfo& info) {
  // Profile id, birth fields and interests are left out because the two requests treat them
  // differently: create sends the birth fields and interests only when they are set, while edit
  // always sends them and adds the id.
  request.profName = info.name();
  request.gender = info.gender_packet();
  request.avatar = info.profileImage_packet();
  request.englishLevel = info.englishLevel_packet();
  request.dailyScreenTimeLimit = info.DailyScreenTimeLimit();
  request.dailyLearningGoal = info.DailyLearningGoal();
  request.reviewTimeFrequency = info.ReviewTime_Frequency_packet();
  request.reviewPreferences = PreferencesOf(info);
}

}  // namespace

// Looks only at whether there is token text. A token the service no longer accepts still counts as
// signed in here, and the refusal shows up in the answer.
bool PM_Common_Online::IsSignedIn() { return !CommonGlobalStateData::accessToken().empty(); }

std::string PM_Common_Online::NetworkFailureText(const std::string& message) {
  auto text = CommonExtension::ToLocalizedText("DNS_FAILURE");
  // With "timeout" the result is the localized text, a line break and "(timeout)" in small type;
  // an empty message adds no empty brackets.
  if (message.empty()) return text;
  return text + "\n<size=24>(" + message + ")</size>";
}

std::string PM_Common_Online::ProfileFolder() const {
  return Engine::Application::PersistentDataPath() + "/" + CommonGlobalStateData::AppDataRootFolder() +
         "/Profile/";
}

CONFIGIDX PM_Common_Online::CurrentProfileKey() const {
  // Separate keys keep the signed-in and the local choice of profile apart.
  return IsSignedIn() ? CONFIGIDX::CURRENT_PROFILE_ID_ONLINE : CONFIGIDX::CURRENT_PROFILE_ID_LOCAL;
}

void PM_Common_Online::OnInitialize(ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  // Only the server branch can report a failure; the offline one takes no `OnFailed`.
  if (IsSignedIn())
    Initialize_online(std::move(OnSuccess), std::move(OnFailed));
  else
    Initialize_offline(std::move(OnSuccess));
}

void PM_Common_Online::OnUpdateProfile(ProfileAction OnSuccess, ProfileAction OnFailed) {
  if (IsSignedIn()) return OnlineUpdateProfile(std::move(OnSuccess), std::move(OnFailed));
  OnUpdateProfileList();
  if (OnSuccess) OnSuccess();
}

void PM_Common_Online::OnCreateProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  if (IsSignedIn()) {
    CreateProfile_Online(std::move(info), std::move(OnSuccess), std::move(OnFailed));
  } else {
    // Offline the id is made here, before the record is stored. Online it comes from the server's
    // answer in ProfileCreate.
    if (info) info->SetProfileId(Engine::Guid::NewGuid().ToString());
    CreateProfile_Offline(std::move(info), std::move(OnSuccess), std::move(OnFailed));
  }
  OnUpdateProfileList();
}

void PM_Common_Online::OnDeleteProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  if (IsSignedIn())
    DeleteProfile_Online(std::move(info), std::move(OnSuccess), std::move(OnFailed));
  else
    DeleteProfile_Offline(std::move(info), std::move(OnSuccess), std::move(OnFailed));
}

void PM_Common_Online::OnEditProfile(ProfileRef info, ProfileAction OnSuccess, ProfileAction OnFailed) {
  UpdatePath();
  if (IsSignedIn())
    EditProfileInfo_Online(std::move(info), std::move(OnSuccess), std::move(OnFailed));
  else
    EditProfileInfo_Offline(std::move(info), std::move(OnSuccess), std::move(OnFailed));
}

void PM_Common_Online::ProfileList(std::function<void(std::vector<Profile>)> response) {
  auto request = SignedRequest<GAProfileListReq>();
  LoadingPopup::Show([request, response] {
    WebRequestManager::Send<GAProfileListAck>(
        request,
        [response](bool success, std::shared_ptr<GAProfileListAck> answer, const std::string& error) {
          // The overlay goes first, whatever the answer, so that it does not cover a box shown
          // below.
          LoadingPopup::Hide();
          if (!success || !answer) {
            MessageBoxPopup::ShowMessageBox(NetworkFailureText(error), [] { IAppControl::ReStart(); });
            return;
          }
          if (answer->errCode != ErrCode::NONE) {
            MessageBoxPopup::ShowMessageBox(CodeText(answer->errCode), [] { IAppControl::ReStart(); });
            return;
          }
          std::vector<Profile> profiles;
          // The profiles are moved out of the answer, which is not read again afterwards.
          for (auto& profile : answer->profiles)
            if (!IsDemoProfile(profile.profId)) profiles.push_back(std::move(profile));
          // Counted after the demo profiles are dropped, so an account with only those counts as
          // empty. That is logged, but the listener still gets the empty list.
          if (profiles.empty()) Debug::LogError("############ ask.profiles.Count: 0");
          if (response) response(std::move(profiles));
        });
  });
}

void PM_Common_Online::Initialize_online(ProfileAction OnSuccess, ProfileAction OnFailed) {
  RefreshSteps steps;
  steps.initializing = true;
  steps.afterList = [this] {
    // A preset `kidsProfileID` decides the current profile once: it is cleared after use, so the
    // next initialization goes back to MakeCurrentOrFirst. An id that is not in the list selects
    // the first profile.
    if (kidsProfileID.empty()) {
      MakeCurrentOrFirst();
    } else {
      MakeCurrent(GetProfileUUID(kidsProfileID));
      kidsProfileID.clear();
    }
  };
  RefreshFromServer(std::move(OnSuccess), std::move(OnFailed), std::move(steps));
}

void PM_Common_Online::ProfileCreate(ProfileRef info, std::function<void(bool)> onFinish) {
  if (!info) {
    if (onFinish) onFinish(false);
    return;
  }
  auto request = SignedRequest<GAProfileCreateReq>();
  FillProfileFields(request, *info);
  // A field without a value keeps the request's default: a birth year of 0 or an empty interest
  // list is not copied.
  if (info->birthYear_packet() > 0) request.birthYear = info->birthYear_packet();
  if (info->BirthTimeStamp_packet() > 0) request.birthTimestamp = info->BirthTimeStamp_packet();
  if (!info->InterestList().empty()) request.interests = info->InterestList();
  SendBehindOverlay<GAProfileCreateAck>(request, "GAProfileCreateReq", onFinish,
                                        [this](GAProfileCreateAck& ack) {
                                          // An id that fails the check is not used as a key, and
                                          // the latest created id and the current profile stay as
                                          // they were.
                                          if (!ProfileIds::IsValid(ack.profile.profId)) return;
                                          auto created = std::make_shared<ProfileInfo>(ack.profile);
                                          // Stored before the lookup below, which would give the
                                          // first profile for an id it does not know.
                                          profileDic[ack.profile.profId] = created;
                                          latestCreateProfileID = ack.profile.profId;
                                          MakeCurrent(GetProfileUUID(ack.profile.profId));
                                        });
}

void PM_Common_Online::ProfileDelete(ProfileRef info, std::function<void(bool)> onFinish) {
  if (!info) {
    if (onFinish) onFinish(false);
    return;
  }
  auto request = SignedRequest<GAProfileDeleteReq>();
  request.profId = info->profile_ID();
  // Unlike create and edit, this sends without an overlay; the overlay comes up once the answer is
  // there, and FinishAnswer hides it again. No accept step is passed, so removing the record from
  // the store is left to `onFinish`.
  WebRequestManager::Send<GAProfileDeleteAck>(
      request,
      [onFinish](bool success, std::shared_ptr<GAProfileDeleteAck> answer, const std::string& error) {
        // Copying keeps the answer and the error text alive until the overlay's callback runs;
        // `error` is a reference that may not last that long.
        LoadingPopup::Show([=] {
          FinishAnswer<GAProfileDeleteAck>("GAProfileDeleteAck", onFinish, nullptr)(success, answer, error);
        });
      });
}

void PM_Common_Online::ProfileEdit(ProfileRef info, std::function<void(bool)> onFinish) {
  if (!info) {
    if (onFinish) onFinish(false);
    return;
  }
  auto request = SignedRequest<GAProfileEditReq>();
  FillProfileFields(request, *info);
  request.profId = info->profile_ID();
  // Sent even when 0 or empty, unlike in create, so that an edit can also clear an earlier value.
  request.birthYear = info->birthYear_packet();
  request.birthTimestamp = info->BirthTimeStamp_packet();
  request.interests = info->InterestList();
  // No accept step is needed to copy values back: the request was filled from this same record.
  SendBehindOverlay<GAProfileEditAck>(request, "GAProfileEditReq", onFinish, nullptr);
}
