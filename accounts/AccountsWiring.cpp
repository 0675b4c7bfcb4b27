/*
 * Connects the web layer's hooks to the account code: session reads and writes go to the
 * process-wide session, profile ids to the profile store.
 */
#include "accounts/AccountsWiring.h"

#include "accounts/profiles/ProfileManager.h"
#include "accounts/session/SessionSet.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "web/WebAppHooks.h"

namespace AccountsWiring {

void InstallWebHooks() {
  auto& hooks = WebAppHooks::Current();
  hooks.session = [] { return SessionSet::Current().sessionId; };
  hooks.accId = [] { return SessionSet::Current().accountId; };
  // Updates the session in memory and then both stored preferences, so the id and account must
  // arrive as a pair.
  hooks.saveSession = [](const std::string& session, const std::string& accId) {
    SessionSet::Current() = SessionSet{session, accId};
    ConfigPlayerPrefs::setString(CONFIGIDX::SESSION, session);
    ConfigPlayerPrefs::setString(CONFIGIDX::LOGIN_ACCID, accId);
  };
  // Answers the empty text when there is no store or no current profile.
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
