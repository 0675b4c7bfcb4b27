#include "accounts/service/AccountSession.h"

#include "accounts/service/AccountManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"
#include "web/CurrentProfile.h"

namespace Common {

namespace {
// The last token the main thread saw, for the worker threads.
Engine::LockedPerWorld<std::string> tokenCopy;
}  // namespace

std::string AccountSession::AccessToken() const {
  if (Engine::Runtime::IsMainThread()) {
    std::string token = CommonGlobalStateData::accessToken();
    tokenCopy.With([&](std::string& copy) { copy = token; });
    return token;
  }
  return tokenCopy.With([](std::string& copy) { return copy; });
}

std::string AccountSession::RefreshToken() const { return AccountManager::Current().refreshToken; }

std::string AccountSession::AccountId() const { return AccountManager::Current().accountId; }

std::string AccountSession::ProfileId() const { return ICurrentProfile::Id(); }

Engine::Task<std::optional<std::string>> AccountSession::Refresh() const {
  return RefreshThroughAccounts(
      [](const std::string& token) { tokenCopy.With([&](std::string& copy) { copy = token; }); });
}

void AccountSession::Install() { SignedInSession::Install(std::make_shared<AccountSession>()); }

}  // namespace Common
