#pragma once
// A session set, a profile store and a signed-in session for tests: fixed ids, and what was
// kept. Install() makes them the world's.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "web/CurrentProfile.h"
#include "web/SessionStore.h"
#include "web/SignedInSession.h"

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

// A signed-in session with the tokens and ids it is given; a refresh goes through the installed
// token refresher and keeps the new token.
class FakeSignedInSession : public SignedInSession {
 public:
  // Set before other threads read it.
  mutable std::string accessToken;
  std::string refreshToken, accountId, profileId;

  std::string AccessToken() const override { return accessToken; }
  std::string RefreshToken() const override { return refreshToken; }
  std::string AccountId() const override { return accountId; }
  std::string ProfileId() const override { return profileId; }
  Engine::Task<std::optional<std::string>> Refresh() const override {
    return RefreshThroughAccounts([this](const std::string& token) { accessToken = token; });
  }

  // A new fake with this access token, installed as the world's signed-in session.
  static std::shared_ptr<FakeSignedInSession> Install(std::string token) {
    auto session = std::make_shared<FakeSignedInSession>();
    session->accessToken = std::move(token);
    SignedInSession::Install(session);
    return session;
  }
};
