/*
 * Signs users in and up, and changes their password or email, over web requests answered through
 * callbacks. Handle turns each typed answer into one of three ends: a restart when none came, a
 * message box for an error code, or the success step. Login, sign-up verification, password reset
 * and email verification go on to RequestAccountInfo, which stores the account and saves the
 * session. Password and email changes need a session first and get it from RequireSession. The
 * account record and the session are shared state, so later calls see what earlier ones stored.
 */
#include "accounts/session/LegacyAccount.h"

#include "accounts/service/AccountManager.h"
#include "app/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/PerWorld.h"
#include "web/WebRequestManager.h"

namespace Common {

namespace {

// Empty until SetAccountInfo or InitializeForEmbedded fills it, and again after Clear. The star
// reaches this world's optional, so a second one is needed to reach the record itself.
Engine::PerWorld<std::optional<AccountInfoRecord>> info;

// Milliseconds since the Unix epoch in UTC, so a change of time zone does not shift the age that
// IsExpired computes.
int64_t NowMs() { return Engine::DateTime::UtcNow().ToUnixTimeMilliseconds(); }

// No answer: "DNS_FAILURE" and a restart; a code: its box, `onCode` after OK; 0: `onSuccess`.
template <class Ack>
WebRequestManager::Callback<Ack> Handle(const char* what, std::function<void(Ack&)> onSuccess,
                                        std::function<void(ErrCode)> onCode) {
  // This callback runs after Handle has returned, so everything is captured by value. The name in
  // what stays a bare pointer and is read only when the answer comes: pass a string literal, as
  // the callers here do.
  return [what, onSuccess, onCode](bool success, std::shared_ptr<Ack> answer, const std::string& error) {
    // Hidden ahead of all branches, so the overlay is gone before a message box opens or the
    // caller's next step begins.
    LoadingPopup::Hide();
    // A reported success without an answer object counts as a failure too, because the code below
    // dereferences it. Neither onSuccess nor onCode runs on this path, so the caller's response
    // stays uncalled.
    if (!success || !answer) {
      Debug::LogError(std::string("AccountManager ") + what + " error message : " + error);
      return AccountManager::ShowDNSFailureMessageAndRestart();
    }
    if (answer->errCode != ErrCode::NONE) {
      // Copied out because the box's closure runs when the user presses OK and does not hold the
      // answer.
      ErrCode code = answer->errCode;
      Debug::LogError(std::string(what) + " errCode: " + Engine::EnumName(code));
      return AccountManager::ShowMessageBox(
          CommonExtension::ToLocalizedText(Engine::EnumName(code)),
          [onCode, code] {
            if (onCode) onCode(code);
          },
          false);
    }
    // The answer is lent by reference for this call; a step that starts another request has to
    // copy what it needs later.
    if (onSuccess) onSuccess(*answer);
  };
}

// The language travels as the enum's number, so reordering that enum would change what the
// requests say.
int SysLang() { return static_cast<int>(LocalizedTextManager::Language()); }

// The session the session-bound requests need; none (overlay hidden, caller told) when missing.
const SessionSet* RequireSession(const LegacyAccount::FlagCodeCallback& response) {
  // Bound by reference: the returned pointer aims at the shared session, not at a snapshot.
  // Callers copy both ids into their request straight away.
  const auto& session = SessionSet::Current();
  if (!session.IsNullOrEmpty()) return &session;
  LoadingPopup::Hide();
  if (response) response(false, ErrCode::SYS_SESSION_REQUIRED);
  return nullptr;
}

}  // namespace

// Hands out a copy, so changing the result leaves the stored record alone. It is empty while no
// record is held.
std::optional<AccountInfoRecord> LegacyAccount::Info() { return *info; }

// Replaces the whole record and stamps it with the current time, which is where IsExpired starts
// counting.
void LegacyAccount::SetAccountInfo(const Account& account) { *info = AccountInfoRecord{account, NowMs()}; }

void LegacyAccount::Clear() { info->reset(); }

// A record with an empty email counts as no account. The has_value test has to come first, since
// reading through an empty optional is undefined.
bool LegacyAccount::IsAccountNullOrEmpty() { return !info->has_value() || (*info)->account.email.empty(); }

bool LegacyAccount::IsExpired(const AccountInfoRecord& record, int64_t nowMs) {
  constexpr int64_t kDay = 24LL * 3600 * 1000;
  // Integer division drops the started day: a record 14 days and 23 hours old gives 14 and is
  // still valid, one of exactly 15 days gives 15 and is expired. A sign-in date in the future
  // gives zero or less and is not expired.
  return (nowMs - record.signInDate) / kDay >= 15;
}

void LegacyAccount::InitializeForEmbedded() {
  // Writes into the shared session itself, so the requests that call RequireSession can use the
  // stored ids without a new login.
  auto& session = SessionSet::Current();
  session.sessionId = ConfigPlayerPrefs::getString(CONFIGIDX::SESSION);
  session.accountId = ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID);
  try {
    auto stored = ConfigPlayerPrefs::Load<AccountInfoRecord>(CONFIGIDX::ACCOUNT_INFO);
    // A stored record without an email is passed over, which leaves the current one as it was.
    if (!stored.account.email.empty()) *info = stored;
  } catch (const std::exception&) {
    // An unreadable record costs only the account information: the session ids were set before the
    // try block and stay in place.
    Debug::LogWarning("the stored account information cannot be read", DLogType::Warning);
  }
}

void LegacyAccount::RequestAccountInfo(const std::string& session, const std::string& accId,
                                       FlagCodeCallback response) {
  // Both ids are needed, so one empty id is enough to refuse. The false flag tells the caller that
  // no request was sent.
  if (session.empty() || accId.empty()) {
    Debug::LogWarning("AccountManager - IsSessionEmpty : session or accId is null or empty.",
                      DLogType::Warning);
    if (response) response(false, ErrCode::SYS_SESSION_REQUIRED);
    return;
  }
  AccountInfoGetReq request;
  request.session = session;
  request.logAccId = accId;
  WebRequestManager::Send<AccountInfoGetAck>(request, Handle<AccountInfoGetAck>(
                                                          "AccountInfoGetReq",
                                                          [response, session, accId](AccountInfoGetAck& ack) {
                                                            // The account and the session are stored before the
                                                            // response, so a caller that reads them in its
                                                            // callback finds the new values.
                                                            SetAccountInfo(ack.account);
                                                            SessionSet::Current().SaveSession(session, accId);
                                                            if (response) response(true, ErrCode::NONE);
                                                          },
                                                          [response](ErrCode code) {
                                                            // The flag is true although the code is an error: it
                                                            // says that the server answered, and the code says
                                                            // what. Callers have to test the code to know
                                                            // whether the request succeeded.
                                                            if (response) response(true, code);
                                                          }));
}

// Two requests in a row: the login yields a session and an account id, and RequestAccountInfo then
// fetches the account with them. The response waits for the second answer.
void LegacyAccount::LogIn(const std::string& user, const std::string& password, SignInCallback response) {
  AccountLoginReq request;
  request.email = user;
  request.pw = password;
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountLoginAck>(
      request, Handle<AccountLoginAck>(
                   "AccountLoginReq",
                   [response, user](AccountLoginAck& ack) {
                     // User and account id joined by a semicolon: user1 and 42 give "user1;42". A
                     // refused login gives "user1;", so the separator is there in both cases.
                     auto passing = user + ";" + ack.accId;
                     RequestAccountInfo(ack.session, ack.accId, [response, passing](bool, ErrCode code) {
                       Debug::Log("RequestAccountInfo is completed.");
                       if (response) response(code, passing);
                       // Runs after the caller's response and gets the code of the account
                       // request, whether it is NONE or an error.
                       AccountManager::ExcuteOnChangedAction(code, nullptr);
                     });
                   },
                   [response, user](ErrCode code) {
                     if (response) response(code, user + ";");
                   }));
}

void LegacyAccount::SSOLogIn(SignInCallback response) {
  // A flow that waits on this answer would otherwise wait for ever behind the overlay.
  LoadingPopup::Hide();
  if (response) response(ErrCode::SYS_NOT_ALLOWED, "");
}

// Stores no session: a successful answer only hands the user name back. The session comes later,
// from SendVerificationCodeToSignUp.
void LegacyAccount::SignUp(const std::string& user, const std::string& password, SignInCallback response) {
  AccountSignUpReq request;
  request.email = user;
  request.pw = password;
  request.accountType = AccountManager::AccType();
  request.sysLang = SysLang();
  auto handler = Handle<AccountSignUpAck>(
      "AccountSignUpReq",
      [response, user](AccountSignUpAck&) {
        if (response) response(ErrCode::NONE, user);
      },
      [response, user](ErrCode code) {
        if (response) response(code, user);
      });
  WebRequestManager::Send<AccountSignUpAck>(
      request, [handler](bool success, std::shared_ptr<AccountSignUpAck> answer, const std::string& error) {
        // The handler is wrapped so that the button block is lifted after every outcome, a failed
        // request and an error code included. Inside the success step it would be lifted only when
        // all went well.
        handler(success, answer, error);
        *GlobalStateData::block_button_click = false;
      });
}

// Asks for the verification again with the email alone; neither the password nor a session is
// needed.
void LegacyAccount::ResendVerificationToSignUp(const std::string& email, CodeCallback response) {
  AccountSignUpReReq request;
  request.email = email;
  request.sysLang = SysLang();
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountSignUpReAck>(request, Handle<AccountSignUpReAck>(
                                                           "AccountSignUpReReq",
                                                           [response](AccountSignUpReAck&) {
                                                             if (response) response(ErrCode::NONE);
                                                           },
                                                           [response](ErrCode code) {
                                                             if (response) response(code);
                                                           }));
}

// Completes the sign-up and signs the user in: the answer carries a session and an account id,
// which RequestAccountInfo fetches and saves before the success box appears.
void LegacyAccount::SendVerificationCodeToSignUp(const std::string& email, const std::string& code,
                                                 CodeCallback response) {
  AccountSignUpCompleteReq request;
  request.email = email;
  request.verifyCode = code;
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountSignUpCompleteAck>(
      request, Handle<AccountSignUpCompleteAck>(
                   "AccountSignUpCompleteReq",
                   [response](AccountSignUpCompleteAck& ack) {
                     RequestAccountInfo(ack.session, ack.accId, [response](bool, ErrCode result) {
                       if (result != ErrCode::NONE) return;
                       AccountManager::ShowMessageBox(
                           CommonExtension::ToLocalizedText("POPUP_SUCCESSED_VERIFY"),
                           [response] {
                             // Both calls wait for OK in the success box, so the caller moves on
                             // only once the user has read it.
                             if (response) response(ErrCode::NONE);
                             AccountManager::ExcuteOnChangedAction(ErrCode::NONE, nullptr);
                           },
                           false);
                     });
                   },
                   [response](ErrCode c) {
                     if (response) response(c);
                   }));
}

// Sends no request: the session is overwritten with empty ids and the response comes before this
// method returns.
void LegacyAccount::LogOut(FlagCodeCallback response) {
  SessionSet::Current().SaveSession("", "");
  if (response) response(true, ErrCode::NONE);
}

// First half of a reset. It needs no session, as the user cannot sign in;
// SendVerificationCodeToResetPassword takes the code and the new password.
void LegacyAccount::ResetPassword(const std::string& user, FlagCodeCallback response) {
  AccountSendResetPwReq request;
  request.email = user;
  request.sysLang = SysLang();
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountSendResetPwAck>(request, Handle<AccountSendResetPwAck>(
                                                              "AccountSendResetPwReq",
                                                              [response](AccountSendResetPwAck&) {
                                                                if (response) response(true, ErrCode::NONE);
                                                              },
                                                              [response](ErrCode code) {
                                                                if (response) response(true, code);
                                                              }));
}

// Second half of the reset. An accepted code also signs the user in, since the answer's session
// goes through RequestAccountInfo like that of a login.
void LegacyAccount::SendVerificationCodeToResetPassword(const std::string& email, const std::string& password,
                                                        const std::string& code, FlagCodeCallback response) {
  AccountResetPwReq request;
  request.email = email;
  request.pw = password;
  request.verifyCode = code;
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountResetPwAck>(
      request, Handle<AccountResetPwAck>(
                   "AccountResetPwReq",
                   [response](AccountResetPwAck& ack) {
                     RequestAccountInfo(ack.session, ack.accId, [response](bool, ErrCode result) {
                       if (response) response(true, result);
                       AccountManager::ExcuteOnChangedAction(result, nullptr);
                     });
                   },
                   [response](ErrCode c) {
                     if (response) response(true, c);
                   }));
}

void LegacyAccount::ChangePassword(const std::string& current, const std::string& next,
                                   FlagCodeCallback response) {
  const auto* session = RequireSession(response);
  // The response has already been called with SYS_SESSION_REQUIRED here; calling it again would
  // answer the caller twice.
  if (!session) return;
  AccountChangePwReq request;
  request.session = session->sessionId;
  request.logAccId = session->accountId;
  request.oldPw = current;
  request.newPw = next;
  WebRequestManager::Send<AccountChangePwAck>(request, Handle<AccountChangePwAck>(
                                                           "AccountChangePwReq",
                                                           [response](AccountChangePwAck&) {
                                                             if (response) response(true, ErrCode::NONE);
                                                           },
                                                           [response](ErrCode code) {
                                                             if (response) response(true, code);
                                                           }));
}

// Sends only the wish to change. The stored account stays as it is until
// SendVerificationCodeToChangeEmail succeeds with the code.
void LegacyAccount::ChangeEmail(const std::string& newEmail, FlagCodeCallback response) {
  const auto* session = RequireSession(response);
  if (!session) return;
  AccountSendChangeEmailReq request;
  request.session = session->sessionId;
  request.logAccId = session->accountId;
  request.newEmail = newEmail;
  request.sysLang = SysLang();
  WebRequestManager::Send<AccountSendChangeEmailAck>(request, Handle<AccountSendChangeEmailAck>(
                                                                  "AccountSendChangeEmailReq",
                                                                  [response](AccountSendChangeEmailAck&) {
                                                                    if (response)
                                                                      response(true, ErrCode::NONE);
                                                                  },
                                                                  [response](ErrCode code) {
                                                                    if (response) response(true, code);
                                                                  }));
}

// The new email is sent again along with the code. The answer brings a session of its own, which
// RequestAccountInfo saves in place of the one used for this request.
void LegacyAccount::SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                      FlagCodeCallback response) {
  const auto* session = RequireSession(response);
  if (!session) return;
  AccountChangeEmailReq request;
  request.session = session->sessionId;
  request.logAccId = session->accountId;
  request.newEmail = newEmail;
  request.verifyCode = code;
  WebRequestManager::Send<AccountChangeEmailAck>(
      request, Handle<AccountChangeEmailAck>(
                   "AccountChangeEmailReq",
                   [response](AccountChangeEmailAck& ack) {
                     RequestAccountInfo(ack.session, ack.accId, [response](bool, ErrCode result) {
                       if (response) response(true, result);
                       // Bound by reference and tested first, because the hook may be unset and
                       // calling an empty std::function throws.
                       if (auto& hook = *AccountManager::OnAccountChanged) hook(nullptr);
                     });
                   },
                   [response](ErrCode c) {
                     if (response) response(true, c);
                   }));
}

}  // namespace Common
