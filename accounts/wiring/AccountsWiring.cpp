#include "accounts/wiring/AccountsWiring.h"

#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "accounts/session/SessionSet.h"
#include "web/WebAppHooks.h"

namespace AccountsWiring {

void InstallWebHooks() {
  auto& hooks = WebAppHooks::Current();
  hooks.session = [] { return Common::SessionSet::Current().sessionId; };
  hooks.accId = [] { return Common::SessionSet::Current().accountId; };
  hooks.saveSession = [](const std::string& session, const std::string& accId) {
    Common::SessionSet::Current().SaveSession(session, accId);
  };
  Common::AccountManager::InstallWebHooks();
  hooks.currentProfileId = [] {
    auto* store = ProfileManager::Instance();
    auto current = store ? store->CurrentProfile() : nullptr;
    return current ? current->profile_ID() : std::string();
  };
  hooks.setLatestCreateProfileID = [](const std::string& id) {
    if (auto* store = ProfileManager::Instance()) store->LatestCreateProfileID(id);
  };
}

}  // namespace AccountsWiring
