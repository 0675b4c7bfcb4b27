#pragma once
// The signed-in account's access token as the speech and handwriting clients take it, and the
// session refresh they ask for. The token getter may be called on any thread: on the main thread
// it reads the process-wide token (CommonGlobalStateData) and keeps a copy; other threads read
// that copy under a lock. The refresher runs the refresh the root object hands over (the
// account's own, with its boxes), else the web layer's installed token refresher, on the main thread.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Task.h"
#include "web/AccessTokenRefresher.h"

namespace VeskSpeechModule {

class SpeechCredentials {
 public:
  // The current access token; empty when nobody is signed in.
  static std::string AccessToken();
  // Starts a refresh (main thread); ends with the new token, or none when it failed or no
  // account service client is installed.
  static Engine::Task<std::optional<std::string>> RefreshSession();
  // The refresh RefreshSession runs from now on in this world (none: the installed refresher).
  using Refresh = std::function<void(IAccessTokenRefresher::RefreshCallback)>;
  static void SetRefresh(Refresh refresh);
};

}  // namespace VeskSpeechModule
