/*
 * Gives the profile tests a way to install a store, count its callbacks and wait for an answer.
 */
#pragma once
// The profile store's test fixture and helpers, shared by its test files.
#include <SQLiteCpp/SQLiteCpp.h>

#include "accounts/AccountsTest.h"
#include "accounts/profiles/EmbeddedProfileStores.h"
#include "accounts/profiles/PM_Common_Online.h"
#include "accounts/profiles/ProfileManager.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/tables/AppTables.h"

// The id stays empty for the store to fill in, and the update time starts at 0.
inline ProfileRef Child(const std::string& name, int64_t created = 1000) {
  return std::make_shared<ProfileInfo>("", "vaz_su_img_all_2", ProfileInfo::Gender::GIRL, name, "2019",
                                       created, 0);
}

// Its callbacks hold a pointer to it, so it has to stay in place until the last of them has run.
struct Outcome {
  int success = 0;
  int failed = 0;
  ProfileAction Success() {
    return [this] { ++success; };
  }
  ProfileAction Failed() {
    return [this] { ++failed; };
  }
};

class ProfileStoreTest : public AccountsTest {
 protected:
  // The manager owns the store. The reference returned is good until another store is installed.
  template <class Store>
  Store& Make() {
    ProfileManager::Install(std::make_unique<Store>());
    auto& store = static_cast<Store&>(*ProfileManager::Instance());
    store.OnCurrentProfileChanged() = [this] { ++changes; };
    return store;
  }
  // Ends on either result, so a test still has to check which one came.
  bool Done(const Outcome& o) {
    return StepUntil([&] { return o.success + o.failed > 0; });
  }
  std::string OnlineFolder() const { return Engine::Application::PersistentDataPath() + "/Vesk/Profile/"; }
  int changes = 0;
};
