#pragma once
// The signed-in account's access token as the speech and handwriting clients take it, and the
// session refresh they ask for, both from the accounts' signed-in session (SignedInSession).
#include <optional>
#include <string>

#include "platform/runtime/Task.h"

namespace VeskSpeechModule {

class SpeechCredentials {
 public:
  // The current access token (any thread); empty when nobody is signed in.
  static std::string AccessToken();
  // Starts a refresh (main thread); ends with the new token, or none when it failed or no
  // account service client is installed.
  static Engine::Task<std::optional<std::string>> RefreshSession();
};

}  // namespace VeskSpeechModule
