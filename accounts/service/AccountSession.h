#pragma once
// The accounts' signed-in session, installed for the service clients: the process-wide access
// token (read on the main thread, a copy of the last one read for other threads), the token
// account's refresh token and account id, the profile store's current profile, and the token
// refresh of the current account information.
#include "web/SignedInSession.h"

namespace Common {

class AccountSession : public SignedInSession {
 public:
  std::string AccessToken() const override;
  std::string RefreshToken() const override;
  std::string AccountId() const override;
  std::string ProfileId() const override;
  Engine::Task<std::optional<std::string>> Refresh() const override;

  // Makes a new one this world's session.
  static void Install();
};

}  // namespace Common
