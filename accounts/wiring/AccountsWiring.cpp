/*
 * Connects the web, record and app layers to the account and profile state through small adapters.
 * The install functions register the adapters with the hooks those layers ask. The adapters keep
 * no data of their own: they look up the session set, the profile store or the signed-in account
 * at the time of the call, so a sign-in or a change of profile shows without installing again. The
 * profile adapters turn a missing store or profile into an empty value, so callers need no null
 * check.
 */
#include "accounts/wiring/AccountsWiring.h"

#include <memory>

#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "accounts/service/AccountSession.h"
#include "appbase/services/ChildProfile.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/SessionSet.h"
#include "records/hooks/RecordStampSource.h"
#include "web/CurrentProfile.h"
#include "web/SessionStore.h"

namespace AccountsWiring {

namespace {

// The session set of the session records.
class SessionSetStore : public ISessionStore {
 public:
  std::string SessionId() const override { return CommonGlobalStateData::sessionSet->session; }
  std::string AccId() const override { return CommonGlobalStateData::sessionSet->accId; }
  void SaveSession(const std::string& session, const std::string& accId) override {
    CommonGlobalStateData::sessionSet->SaveSession(session, accId);
  }
};

// The profile store of this world, when there is one.
class ProfileStoreProfile : public ICurrentProfile {
 public:
  // No store and no current profile both give the empty string here.
  std::string CurrentProfileId() const override {
    auto* store = ProfileManager::Instance();
    auto current = store ? store->CurrentProfile() : nullptr;
    return current ? current->profile_ID() : std::string();
  }
  // Without a profile store the id is dropped.
  void SetLatestCreateProfileID(const std::string& id) override {
    if (auto* store = ProfileManager::Instance()) store->LatestCreateProfileID(id);
  }
};

class AppRecordStamps : public RecordStampSource {
 public:
  bool IsOfflineMode() const override { return *CommonGlobalStateData::IsOfflineMode; }
  ::ExerciseInfo ExerciseInfo() const override { return *GlobalStateData::exerciseInfo; }
  float StartExeciseTime() const override { return *GlobalStateData::startExeciseTime; }
  std::string HoplarkAppID() const override { return CommonGlobalStateData::HoplarkAppID(); }
  std::optional<GlobalAccountIds> GlobalAccountInfo() const override {
    // With nobody signed in the result is nullopt, not a pair of empty ids.
    auto account = Common::AccountManager::SignedInGlobal();
    if (!account) return std::nullopt;
    return GlobalAccountIds{account->accountId, account->sessionId};
  }
  // Tells three cases apart: nullopt without a store, an empty string for a store with no current
  // profile, else the profile's id.
  std::optional<std::string> ProfileStore() const override {
    auto* store = ProfileManager::Instance();
    if (!store) return std::nullopt;
    auto profile = store->CurrentProfile();
    return profile ? profile->profile_ID() : std::string();
  }
};

// The current profile of this world's profile store, when there is one.
class StoreChildProfile : public IChildProfile {
 public:
  bool StoreExists() const override { return ProfileManager::Instance() != nullptr; }
  // nullopt covers both a missing store and a missing current profile; StoreExists tells the two
  // apart.
  std::optional<AppProfile> Profile() const override {
    auto profile = Record();
    if (!profile) return std::nullopt;
    AppProfile view;
    view.profile_ID = profile->profile_ID();
    view.DailyScreenTimeLimit = profile->DailyScreenTimeLimit();
    view.ReviewTime_Frequency = profile->ReviewTime_Frequency();
    view.ReviewTime_Preferences = profile->ReviewTime_Preferences();
    view.englishLevel_packet = profile->englishLevel_packet();
    return view;
  }
  std::string Name() const override {
    auto profile = Record();
    return profile ? profile->name() : std::string();
  }
  std::string Image() const override {
    auto profile = Record();
    return profile ? profile->profileImage() : std::string();
  }

 private:
  // Shared by the three readers above, each of which has to handle null.
  static ProfileRef Record() {
    auto* store = ProfileManager::Instance();
    return store ? store->CurrentProfile() : nullptr;
  }
};

}  // namespace

// Registers the session and profile adapters and has the account classes install their own parts.
void InstallWebServices() {
  ISessionStore::Install(std::make_shared<SessionSetStore>());
  Common::AccountManager::InstallTokenRefresher();
  ICurrentProfile::Install(std::make_shared<ProfileStoreProfile>());
  Common::AccountSession::Install();
}

void InstallChildProfile() { IChildProfile::Install(std::make_shared<StoreChildProfile>()); }

void InstallRecordStamps() { RecordStampSource::Install(std::make_shared<AppRecordStamps>()); }

}  // namespace AccountsWiring
