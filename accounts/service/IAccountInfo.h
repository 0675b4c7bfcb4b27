#pragma once
// One scheme of the signed-in account: what it holds and every account operation in it. The
// account manager keeps one behind `AccountManager::Info` and forwards its operations to it.
// Each operation reports through the callback it is given.
#include <functional>
#include <string>

#include "platform/device/Application.h"
#include "web/messages/ErrCode.h"

namespace Common {

class IAccountInfo {
 public:
  using Completion = std::function<void(bool isInitialized, Engine::SystemLanguage language)>;
  // (result, the passing text "user;accountId")
  using SignInCallback = std::function<void(ErrCode, const std::string& passing)>;
  using CodeCallback = std::function<void(ErrCode)>;
  using FlagCodeCallback = std::function<void(bool success, ErrCode)>;
  using RefreshCallback = std::function<void(bool success, ErrCode, const std::string& accessToken)>;

  virtual ~IAccountInfo() = default;

  // The user name (e-mail or phone number); empty for an empty account.
  virtual std::string Email() const = 0;
  virtual bool IsNullOrEmpty() const = 0;
  virtual void Initialize(Completion complete) = 0;
  virtual void LogIn(const std::string& user, const std::string& password, bool useEmail,
                     SignInCallback response) = 0;
  virtual void SSOLogIn(const std::string& token, int loginType, SignInCallback response) = 0;
  virtual void SignUp(const std::string& user, const std::string& password, bool useEmail,
                      SignInCallback response) = 0;
  virtual void ResendVerificationToSignUp(const std::string& accountId, bool useEmail,
                                          CodeCallback response) = 0;
  virtual void SendVerificationCodeToSignUp(const std::string& accountId, bool useEmail,
                                            const std::string& code, CodeCallback response) = 0;
  virtual void IsVerifiedUser(const std::string& accountId, bool useEmail, FlagCodeCallback response) = 0;
  // Reports (true, NONE) once this scheme has signed out; the manager then resets the account.
  virtual void LogOut(FlagCodeCallback response) = 0;
  virtual void ResetPassword(const std::string& user, bool useEmail, FlagCodeCallback response) = 0;
  virtual void SendVerificationCodeToResetPassword(const std::string& user, const std::string& password,
                                                   bool useEmail, const std::string& code,
                                                   FlagCodeCallback response) = 0;
  virtual void ChangePassword(const std::string& current, const std::string& next,
                              FlagCodeCallback response) = 0;
  virtual void ChangeEmail(const std::string& newEmail, FlagCodeCallback response) = 0;
  virtual void SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                 FlagCodeCallback response) = 0;
  // `showBoxes` false: failures are only reported (the caller shows its own box).
  virtual void RefreshAccessToken(RefreshCallback response, bool showBoxes) = 0;
  virtual void RefreshAccessToken(const std::string& sessionId, RefreshCallback response) = 0;
};

}  // namespace Common
