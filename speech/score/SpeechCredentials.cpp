#include "speech/score/SpeechCredentials.h"

#include "web/SignedInSession.h"

namespace VeskSpeechModule {

std::string SpeechCredentials::AccessToken() { return SignedInSession::Current().AccessToken(); }

Engine::Task<std::optional<std::string>> SpeechCredentials::RefreshSession() {
  return SignedInSession::Current().Refresh();
}

}  // namespace VeskSpeechModule
