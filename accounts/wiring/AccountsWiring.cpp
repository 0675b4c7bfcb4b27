#include "accounts/wiring/AccountsWiring.h"

#include <memory>

#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "accounts/session/SessionSet.h"
#include "web/CurrentProfile.h"
#include "web/SessionStore.h"

namespace AccountsWiring {

namespace {

// The session set of the session records.
class SessionSetStore : public ISessionStore {
 public:
  std::string SessionId() const override { return Common::SessionSet::Current().sessionId; }
  std::string AccId() const override { return Common::SessionSet::Current().accountId; }
  void SaveSession(const std::string& session, const std::string& accId) override {
    Common::SessionSet::Current().SaveSession(session, accId);
  }
};

// The profile store of this world, when there is one.
class ProfileStoreProfile : public ICurrentProfile {
 public:
  std::string CurrentProfileId() const override {
    auto* store = ProfileManager::Instance();
    auto current = store ? store->CurrentProfile() : nullptr;
    return current ? current->profile_ID() : std::string();
  }
  void SetLatestCreateProfileID(const std::string& id) override {
    if (auto* store = ProfileManager::Instance()) store->LatestCreateProfileID(id);
  }
};

}  // namespace

void InstallWebServices() {
  ISessionStore::Install(std::make_shared<SessionSetStore>());
  Common::AccountManager::InstallTokenRefresher();
  ICurrentProfile::Install(std::make_shared<ProfileStoreProfile>());
}

}  // namespace AccountsWiring
