/*
 * Carries the account operations over to LegacyAccount, which holds the account and sends the
 * messages. Arguments the older scheme has no use for, such as the choice between email and phone
 * number, are dropped on the way. Operations it does not offer answer at once with a failure code,
 * so a caller gets its callback without any request being sent. Initialize is the one method with
 * logic of its own: it picks the session, asks for the account and tells the change hook.
 */
#include "accounts/service/AccountInfo.h"

#include "accounts/service/AccountManager.h"
#include "accounts/service/LegacyAccount.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"

namespace Common {

// Empty when no account information is held, so callers need no check of their own.
std::string AccountInfo::Email() const {
  auto info = LegacyAccount::Info();
  return info ? info->account.email : std::string();
}

bool AccountInfo::IsNullOrEmpty() const { return LegacyAccount::IsAccountNullOrEmpty(); }

void AccountInfo::Initialize(Completion complete) {
  // The account information of the running session, else of the stored one.
  const auto& current = *CommonGlobalStateData::sessionSet;
  std::string sessionId = current.session, accountId = current.accId;
  // The pair is replaced as a whole. A running session is not mixed with a stored account id.
  if (current.IsNullOrEmpty()) {
    sessionId = ConfigPlayerPrefs::getString(CONFIGIDX::SESSION);
    accountId = ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID);
  }
  LegacyAccount::RequestAccountInfo(sessionId, accountId, [complete](bool success, ErrCode code) {
    if (complete) {
      auto info = LegacyAccount::Info();
      // All three must hold: an answer, no error code, and account information to read the
      // language from. Anything else reports failure with English.
      if (success && code == ErrCode::NONE && info)
        complete(true, static_cast<Engine::SystemLanguage>(info->account.sysLang));
      else
        complete(false, Engine::SystemLanguage::English);
    }
    // Runs after the completion, on success and failure alike. The null argument means that no
    // action is to follow.
    if (auto& hook = *AccountManager::OnAccountChanged) hook(nullptr);
  });
}

// The unnamed flag is the choice of email or phone number, which the legacy sign-in does not take.
void AccountInfo::LogIn(const std::string& user, const std::string& password, bool, SignInCallback response) {
  LegacyAccount::LogIn(user, password, std::move(response));
}

// Token and login type are dropped, since LegacyAccount takes nothing but the callback.
void AccountInfo::SSOLogIn(const std::string&, int, SignInCallback response) {
  LegacyAccount::SSOLogIn(std::move(response));
}

void AccountInfo::SignUp(const std::string& user, const std::string& password, bool,
                         SignInCallback response) {
  LegacyAccount::SignUp(user, password, std::move(response));
}

void AccountInfo::ResendVerificationToSignUp(const std::string& accountId, bool, CodeCallback response) {
  LegacyAccount::ResendVerificationToSignUp(accountId, std::move(response));
}

void AccountInfo::SendVerificationCodeToSignUp(const std::string& accountId, bool, const std::string& code,
                                               CodeCallback response) {
  LegacyAccount::SendVerificationCodeToSignUp(accountId, code, std::move(response));
}

// Answers inside the call with (false, SYS_NOT_ALLOWED), where false says that no check took
// place.
void AccountInfo::IsVerifiedUser(const std::string&, bool, FlagCodeCallback response) {
  if (response) response(false, ErrCode::SYS_NOT_ALLOWED);
}

void AccountInfo::LogOut(FlagCodeCallback response) { LegacyAccount::LogOut(std::move(response)); }

void AccountInfo::ResetPassword(const std::string& user, bool, FlagCodeCallback response) {
  LegacyAccount::ResetPassword(user, std::move(response));
}

void AccountInfo::SendVerificationCodeToResetPassword(const std::string& user, const std::string& password,
                                                      bool, const std::string& code,
                                                      FlagCodeCallback response) {
  LegacyAccount::SendVerificationCodeToResetPassword(user, password, code, std::move(response));
}

void AccountInfo::ChangePassword(const std::string& current, const std::string& next,
                                 FlagCodeCallback response) {
  LegacyAccount::ChangePassword(current, next, std::move(response));
}

void AccountInfo::ChangeEmail(const std::string& newEmail, FlagCodeCallback response) {
  LegacyAccount::ChangeEmail(newEmail, std::move(response));
}

void AccountInfo::SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                    FlagCodeCallback response) {
  LegacyAccount::SendVerificationCodeToChangeEmail(newEmail, code, std::move(response));
}

// Answers inside the call with an empty token and shows no box, whatever the flag says.
void AccountInfo::RefreshAccessToken(RefreshCallback response, bool) {
  // The legacy scheme has no tokens.
  if (response) response(false, ErrCode::SYS_INTERNAL_SERVER_ERROR, "");
}

// The session id makes no difference without tokens, so both forms end in the same refusal.
void AccountInfo::RefreshAccessToken(const std::string&, RefreshCallback response) {
  RefreshAccessToken(std::move(response), true);
}

}  // namespace Common
