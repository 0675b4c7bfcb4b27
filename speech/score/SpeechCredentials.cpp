#include "speech/score/SpeechCredentials.h"

#include "platform/runtime/PerWorld.h"
#include "web/SignedInSession.h"

namespace VeskSpeechModule {
namespace {
Engine::PerWorld<SpeechCredentials::Refresh> handedOver;
// The refresh in flight (main thread only): refreshes asked for meanwhile share it, so that one
// refresh token is never sent twice at once.
Engine::PerWorld<std::optional<Engine::Task<std::optional<std::string>>>> inFlight;
}  // namespace

void SpeechCredentials::SetRefresh(Refresh refresh) { *handedOver = std::move(refresh); }

std::string SpeechCredentials::AccessToken() { return SignedInSession::Current().AccessToken(); }

Engine::Task<std::optional<std::string>> SpeechCredentials::RefreshSession() {
  if (*inFlight && !(*inFlight)->IsCompleted()) return **inFlight;
  if (!*handedOver) {
    *inFlight = SignedInSession::Current().Refresh();
    return **inFlight;
  }
  Engine::TaskCompletionSource<std::optional<std::string>> done;
  *inFlight = done.Task();
  (*handedOver)([done](bool success, ErrCode code, const std::string& token) {
    // An answer with a code, or without a token, refreshed nothing.
    bool refreshed = success && code == ErrCode::NONE && !token.empty();
    done.TrySetResult(refreshed ? std::optional<std::string>(token) : std::nullopt);
  });
  return done.Task();
}

}  // namespace VeskSpeechModule
