#pragma once
// The signed-in account of the account service and every operation on it: start-up refresh,
// sign-in by e-mail, phone or a provider's identity token, sign-up with its verification code,
// password reset and change, log-out, and the access-token refresh that the message client and
// the REST clients call. Each operation sends one record and reports through its callback; a
// missing answer shows "DNS_FAILURE" and restarts, a non-zero result code shows the code's text
// and reports the code after OK. Success is result code 0 only. Nothing here logs a token, a
// password, a code, an e-mail address or a phone number.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "accounts/service/GlobalAccount.h"
#include "accounts/service/IAccountInfo.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "web/messages/AccountMessages.h"
#include "web/messages/ErrCode.h"

namespace Common {

// The user of a sign-up in progress, so that the pages can resend the sign-up, check the
// verification and sign the new user in. The password is held in memory only, until the
// automatic sign-in or the next reset.
class UserInfo {
 public:
  ~UserInfo() { Reset(); }
  const std::string& User() const { return _user; }
  const std::string& Password() const { return _password; }
  bool UseEmail() const { return _useEmail; }
  bool IsEmpty() const { return _user.empty(); }
  void Reset();
  void SetUserData(std::string user, std::string password, bool useEmail);

  // Asks whether the pending user has verified the address; `onComplete` runs after the
  // success box.
  void IsVerification(std::function<void()> onComplete);
  // Signs the pending user in; on success runs the pages' sign-in action, drops the pending user
  // and goes back to the previous scene.
  void AutoLogin();
  // Repeats the sign-up with the pending user (a new code or link is sent).
  void ResendSignUp(bool withSuccessMessage);
  static bool IsValidEmail(const std::string& text);

  std::function<void()> onVerificationFinish;

 private:
  std::string _user;
  std::string _password;
  bool _useEmail = true;
};

class AccountManager {
 public:
  using Completion = IAccountInfo::Completion;
  using SignInCallback = IAccountInfo::SignInCallback;
  using CodeCallback = IAccountInfo::CodeCallback;
  using FlagCodeCallback = IAccountInfo::FlagCodeCallback;
  using RefreshCallback = IAccountInfo::RefreshCallback;

  // The account service's token scheme: the signed-in `GlobalAccount` (copied in and out whole)
  // and the operations on it.
  class GlobalAccountInfo : public IAccountInfo {
   public:
    GlobalAccountInfo() = default;
    explicit GlobalAccountInfo(GlobalAccount account) : account_(std::move(account)) {}

    // The token of the last sign-up, checked with its code (empty at start, never cleared).
    static Engine::PerWorld<std::string> verificationToken;

    const GlobalAccount& Account() const { return account_; }
    void SetAccount(GlobalAccount account) { account_ = std::move(account); }
    // Every field of the account empty or zero.
    void Reset() { account_ = GlobalAccount(); }
    bool IsAccountNullOrEmpty() const { return account_.IsEmpty(); }

    std::string Email() const override;
    bool IsNullOrEmpty() const override { return account_.IsEmpty(); }
    void Initialize(Completion complete) override;
    void LogIn(const std::string& user, const std::string& password, bool useEmail,
               SignInCallback response) override;
    // `loginType` 0 Google, any other Apple.
    void SSOLogIn(const std::string& token, int loginType, SignInCallback response) override;
    void SignUp(const std::string& user, const std::string& password, bool useEmail,
                SignInCallback response) override;
    void ResendVerificationToSignUp(const std::string& accountId, bool useEmail,
                                    CodeCallback response) override;
    void SendVerificationCodeToSignUp(const std::string& accountId, bool useEmail, const std::string& code,
                                      CodeCallback response) override;
    void IsVerifiedUser(const std::string& accountId, bool useEmail, FlagCodeCallback response) override;
    void LogOut(FlagCodeCallback response) override;
    void ResetPassword(const std::string& user, bool useEmail, FlagCodeCallback response) override;
    void SendVerificationCodeToResetPassword(const std::string& user, const std::string& password,
                                             bool useEmail, const std::string& code,
                                             FlagCodeCallback response) override;
    void ChangePassword(const std::string& current, const std::string& next,
                        FlagCodeCallback response) override;
    // Not offered by the account service: (false, SYS_NOT_ALLOWED).
    void ChangeEmail(const std::string& newEmail, FlagCodeCallback response) override;
    void SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                           FlagCodeCallback response) override;
    void RefreshAccessToken(RefreshCallback response, bool showBoxes) override;
    void RefreshAccessToken(const std::string& sessionId, RefreshCallback response) override;

   private:
    GlobalAccount account_;
  };

  // The account-changed hook: reloads the profiles of the now current account, then runs the
  // continuation. Set by the intro.
  static Engine::PerWorld<std::function<void(std::function<void()>)>> OnAccountChanged;
  // What the account pages do after a sign-in of theirs (also after the sign-up's automatic one).
  static Engine::PerWorld<std::function<void()>> OnPageLogIn;

  // The one manager of the world, made on first use.
  static AccountManager& Instance();
  // The current account information: an empty token account until a sign-in, the legacy
  // scheme's while the embedded start-up has installed one.
  static IAccountInfo& Info();
  static void SetInfo(std::shared_ptr<IAccountInfo> info);

  // The account of the token scheme (empty while the legacy session scheme is installed).
  static const GlobalAccount& Current();
  // The signed-in account of the token scheme; none under the legacy session scheme or when
  // signed out.
  static std::optional<GlobalAccount> SignedInGlobal();
  static bool IsNullOrEmpty();
  // The user name: e-mail or phone number; empty when signed out.
  static std::string Email();
  static int AccType();
  // Installs a new, empty token account: signs the running app out (nothing stored).
  static void Reset();

  static void Initialize(Completion complete);
  // An answer with a code reports (true, code, its token) after the code's box; with 2205 the
  // stored account is emptied and the app restarts. No answer shows "DNS_FAILURE" and restarts
  // without a report. `showBoxes` false: no box and no restart, every outcome is reported, no
  // answer as (false, UNKNOWN).
  static void RefreshAccessToken(RefreshCallback response, bool showBoxes = true);
  static void RefreshAccessToken(const std::string& sessionId, RefreshCallback response);
  static void LogIn(const std::string& user, const std::string& password, bool useEmail,
                    SignInCallback response);
  // `loginType` 0 Google, any other Apple.
  static void SSOLogIn(const std::string& token, int loginType, SignInCallback response);
  static void SignUp(const std::string& user, const std::string& password, bool useEmail,
                     SignInCallback response);
  static void ResendVerificationToSignUp(const std::string& accountId, bool useEmail, CodeCallback response);
  static void SendVerificationCodeToSignUp(const std::string& accountId, bool useEmail,
                                           const std::string& code, CodeCallback response);
  static void IsVerifiedUser(const std::string& accountId, bool useEmail, FlagCodeCallback response);
  // On a signed-out answer: the provider signs out (phones), the account is reset and the
  // account-changed hand-over runs.
  static void LogOut(FlagCodeCallback response);
  static void ResetPassword(const std::string& user, bool useEmail, FlagCodeCallback response);
  static void SendVerificationCodeToResetPassword(const std::string& user, const std::string& password,
                                                  bool useEmail, const std::string& code,
                                                  FlagCodeCallback response);
  static void ChangePassword(const std::string& current, const std::string& next, FlagCodeCallback response);
  // Not offered by the account service: (false, SYS_NOT_ALLOWED); the legacy scheme sends a code
  // to the new address, then completes the change with it.
  static void ChangeEmail(const std::string& newEmail, FlagCodeCallback response);
  static void SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                FlagCodeCallback response);
  static void SignUpToVerify(const std::string& accountId, bool useEmail, CodeCallback response) {
    ResendVerificationToSignUp(accountId, useEmail, std::move(response));
  }

  // ---- the pending user of a sign-up ----
  static UserInfo& userInfo();
  // The automatic sign-in of the new user after the verification.
  static void SignUpAfterLogIn() { userInfo().AutoLogin(); }
  static void ResendSignUp(bool withSuccessMessage) { userInfo().ResendSignUp(withSuccessMessage); }
  static void IsVerifiedCheck(std::function<void()> onComplete) {
    userInfo().IsVerification(std::move(onComplete));
  }
  // Whether an address is free for a new account; the answer, or none when there was none.
  static void CheckEmail(const std::string& email,
                         std::function<void(std::shared_ptr<AccountCheckEmailAck>)> response);

  // After a sign-in, sign-up, password restore or log-out: lets the hook reload the profiles,
  // then (for NONE) shows the overlay for a second and goes back to the previous scene.
  static void ExcuteOnChangedAction(ErrCode code, std::function<void()> onPrevSceneLoaded);
  // A finished password reset: the start screen says so once (the text key taken by TakeNotice)
  // and the next sign-in page starts with the e-mail address (TakeKeptUser; empty for a phone).
  static void NoteFinishedReset(const std::string& user, bool useEmail);
  static std::string TakeNotice();
  static std::string TakeKeptUser();
  // For NONE: the overlay for a second, then back to the previous scene (`onPrevSceneLoaded` once
  // it is loaded); nothing for any other code.
  static std::function<void()> GoBackToPrevSceneAction(ErrCode code, std::function<void()> onPrevSceneLoaded);
  // For NONE: the overlay for a second, no scene change; nothing for any other code.
  static std::function<void()> LodingPopupAction(ErrCode code);
  static void ShowMessageBox(const std::string& message, std::function<void()> onComplete,
                             bool shouldRestart);
  static void ShowDNSFailureMessageAndRestart();
  // Installs the account service client as the world's token refresher of the layers below.
  static void InstallTokenRefresher();

 private:
  // The token account of a sign-in becomes the current one and is stored.
  static void SignedIn(GlobalAccount account);

  std::shared_ptr<IAccountInfo> info_;
  UserInfo userInfo_;
};

}  // namespace Common
