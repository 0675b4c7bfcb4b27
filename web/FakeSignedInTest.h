#pragma once
// A session set and a profile store for tests: fixed ids, and what was kept. Install() makes them
// the world's.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "web/CurrentProfile.h"
#include "web/SessionStore.h"

class FakeSessionStore : public ISessionStore {
 public:
  std::string sessionId;
  std::string accId;
  // The last session kept (the ids read stay as they are).
  std::optional<std::pair<std::string, std::string>> saved;

  std::string SessionId() const override { return sessionId; }
  std::string AccId() const override { return accId; }
  void SaveSession(const std::string& session, const std::string& account) override {
    saved = {session, account};
  }

  // A new fake with these ids, installed as the world's session store.
  static std::shared_ptr<FakeSessionStore> Install(std::string session, std::string account) {
    auto store = std::make_shared<FakeSessionStore>();
    store->sessionId = std::move(session);
    store->accId = std::move(account);
    ISessionStore::Install(store);
    return store;
  }
};

class FakeCurrentProfile : public ICurrentProfile {
 public:
  std::string profileId;
  // The last id kept as the latest created profile.
  std::string latestCreated;

  std::string CurrentProfileId() const override { return profileId; }
  void SetLatestCreateProfileID(const std::string& id) override { latestCreated = id; }

  // A new fake with this current profile, installed as the world's profile store.
  static std::shared_ptr<FakeCurrentProfile> Install(std::string id) {
    auto profile = std::make_shared<FakeCurrentProfile>();
    profile->profileId = std::move(id);
    ICurrentProfile::Install(profile);
    return profile;
  }
};
