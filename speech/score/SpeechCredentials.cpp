#include "speech/score/SpeechCredentials.h"

#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "web/AccessTokenRefresher.h"

namespace VeskSpeechModule {
namespace {
// The last token the main thread saw, for the worker threads.
Engine::LockedPerWorld<std::string> tokenCopy;
Engine::PerWorld<SpeechCredentials::Refresh> handedOver;
// The refresh in flight (main thread only): refreshes asked for meanwhile share it, so that one
// refresh token is never sent twice at once.
Engine::PerWorld<std::optional<Engine::Task<std::optional<std::string>>>> inFlight;
}  // namespace

void SpeechCredentials::SetRefresh(Refresh refresh) { *handedOver = std::move(refresh); }

std::string SpeechCredentials::AccessToken() {
  if (Engine::Runtime::IsMainThread()) {
    std::string token = CommonGlobalStateData::accessToken();
    tokenCopy.With([&](std::string& copy) { copy = token; });
    return token;
  }
  return tokenCopy.With([](std::string& copy) { return copy; });
}

Engine::Task<std::optional<std::string>> SpeechCredentials::RefreshSession() {
  if (*inFlight && !(*inFlight)->IsCompleted()) return **inFlight;
  Engine::TaskCompletionSource<std::optional<std::string>> done;
  *inFlight = done.Task();
  auto refresh = *handedOver;
  auto* refresher = IAccessTokenRefresher::Current();
  if (!refresh && refresher)
    refresh = [refresher](IAccessTokenRefresher::RefreshCallback callback) {
      refresher->RefreshAccessToken(std::move(callback));
    };
  if (!refresh) {
    done.SetResult(std::nullopt);
    return done.Task();
  }
  refresh([done](bool success, ErrCode code, const std::string& token) {
    // An answer with a code refreshed nothing.
    bool refreshed = success && code == ErrCode::NONE;
    if (refreshed) tokenCopy.With([&](std::string& copy) { copy = token; });
    done.TrySetResult(refreshed ? std::optional<std::string>(token) : std::nullopt);
  });
  return done.Task();
}

}  // namespace VeskSpeechModule
