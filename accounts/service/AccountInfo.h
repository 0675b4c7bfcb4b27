#pragma once
// The legacy session scheme behind `AccountManager::Info`: the account that the embedded
// start-up restores (LegacyAccount), with the older account messages. It has no tokens to
// refresh and offers neither single sign-on nor the verification check.
#include "accounts/service/IAccountInfo.h"

namespace Common {

class AccountInfo : public IAccountInfo {
 public:
  std::string Email() const override;
  bool IsNullOrEmpty() const override;
  // Nothing to load: the embedded start-up installed the account.
  void Initialize(Completion complete) override;
  void LogIn(const std::string& user, const std::string& password, bool useEmail,
             SignInCallback response) override;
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
  void ChangeEmail(const std::string& newEmail, FlagCodeCallback response) override;
  void SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                         FlagCodeCallback response) override;
  void RefreshAccessToken(RefreshCallback response, bool showBoxes) override;
  void RefreshAccessToken(const std::string& sessionId, RefreshCallback response) override;
};

}  // namespace Common
