#include "web/SignedInSession.h"

#include "platform/runtime/PerWorld.h"
#include "web/AccessTokenRefresher.h"

namespace {
Engine::PerWorld<std::shared_ptr<const SignedInSession>> installed;
}  // namespace

Engine::Task<std::optional<std::string>> SignedInSession::Refresh() const {
  Engine::TaskCompletionSource<std::optional<std::string>> done;
  done.SetResult(std::nullopt);
  return done.Task();
}

const SignedInSession& SignedInSession::Current() {
  static const SignedInSession empty;
  const auto& session = *installed;
  return session ? *session : empty;
}

Engine::Task<std::optional<std::string>> SignedInSession::RefreshThroughAccounts(
    std::function<void(const std::string&)> keep) {
  Engine::TaskCompletionSource<std::optional<std::string>> done;
  auto* refresher = IAccessTokenRefresher::Current();
  if (!refresher) {
    done.SetResult(std::nullopt);
    return done.Task();
  }
  refresher->RefreshAccessToken([done, keep](bool success, ErrCode code, const std::string& token) {
    // An answer with a code, or without a token, refreshed nothing.
    bool refreshed = success && code == ErrCode::NONE && !token.empty();
    if (refreshed && keep) keep(token);
    done.TrySetResult(refreshed ? std::optional<std::string>(token) : std::nullopt);
  });
  return done.Task();
}

void SignedInSession::Install(std::shared_ptr<const SignedInSession> session) {
  *installed = std::move(session);
}
