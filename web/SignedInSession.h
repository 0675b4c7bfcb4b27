#pragma once
// The signed-in session as the service clients take it: the access and refresh tokens, the
// account id and the current profile's id, and the refresh of the access token.
//
// Contract: answers the session as it stands at each call (the access token from any thread, the
// rest and the refresh on the main thread); the accounts install one at start-up in each world.
//
// Without an installed session every answer is empty and a refresh ends with none.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/Task.h"

class SignedInSession {
 public:
  virtual ~SignedInSession() = default;

  // The access token; empty when nobody is signed in.
  virtual std::string AccessToken() const { return {}; }
  virtual std::string RefreshToken() const { return {}; }
  virtual std::string AccountId() const { return {}; }
  virtual std::string ProfileId() const { return {}; }
  // Asks for a new access token; ends with it, or none when the refresh failed or brought no token.
  virtual Engine::Task<std::optional<std::string>> Refresh() const;

  // The installed session of this world, or one that answers empty.
  static const SignedInSession& Current();
  static void Install(std::shared_ptr<const SignedInSession> session);

 protected:
  // A refresh through the account service's installed token refresher: a new token is handed to
  // `keep` before the task ends with it; none without a refresher.
  static Engine::Task<std::optional<std::string>> RefreshThroughAccounts(
      std::function<void(const std::string&)> keep);
};
