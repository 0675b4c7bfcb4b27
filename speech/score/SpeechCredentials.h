#pragma once
// The signed-in account's access token as the speech and handwriting clients take it, and the
// session refresh they ask for, both from the accounts' signed-in session (SignedInSession). The
// refresh runs the one the root object hands over (the account's own, with its boxes) when there
// is one, else the session's; refreshes asked for while one runs share it.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Task.h"
#include "web/AccessTokenRefresher.h"

namespace VeskSpeechModule {

class SpeechCredentials {
 public:
  // The current access token; empty when nobody is signed in. Any thread.
  static std::string AccessToken();
  // Starts a refresh (main thread); ends with the new token, or none when it failed or no
  // account service client is installed.
  static Engine::Task<std::optional<std::string>> RefreshSession();
  // The refresh RefreshSession runs from now on in this world (none: the session's own).
  using Refresh = std::function<void(IAccessTokenRefresher::RefreshCallback)>;
  static void SetRefresh(Refresh refresh);
};

}  // namespace VeskSpeechModule
