#include "accounts/service/AccountManager.h"

#include "accounts/hooks/AccountsHooks.h"
#include "accounts/service/AccountAnswers.h"
#include "accounts/service/LegacyAccount.h"
#include "accounts/service/LoginManager.h"
#include "appbase/state/AppEdition.h"
#include "appbase/state/SessionState.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Guid.h"
#include "web/WebAppHooks.h"
#include "web/WebRequestManager.h"
#include "web/messages/GlobalAccountMessages.h"
#include "web/messages/GlobalAuthMessages.h"

namespace Common {

Engine::PerWorld<std::function<void(std::function<void()>)>> AccountManager::OnAccountChanged;
Engine::PerWorld<std::function<void()>> AccountManager::OnPageLogIn;
Engine::PerWorld<std::string> AccountManager::appProductId;
Engine::PerWorld<std::string> AccountManager::verificationToken;

namespace {

Engine::PerWorld<GlobalAccount> current;
Engine::PerWorld<UserInfo> pendingUser;

std::string CodeText(ErrCode code) { return CommonExtension::ToLocalizedText(Engine::EnumName(code)); }

using namespace AccountAnswers;

template <class Ack, class Req>
void Send(const Req& request, WebRequestManager::Callback<Ack> callback) {
  WebRequestManager::Send<Ack>(request, std::move(callback));
}

template <class Req>
void FillDevice(Req& request) {
  request.deviceId = Engine::Application::DeviceUniqueIdentifier();
  request.deviceName = Engine::Application::DeviceName();
  request.deviceModel = Engine::Application::DeviceModel();
  request.appId = *AccountManager::appProductId;
  request.accountType = AccountManager::AccType();
}

template <class Ack>
GlobalAccount AccountOf(const Ack& ack) {
  GlobalAccount account;
  account.sessionId = ack.sessionId;
  account.accountId = ack.accountId;
  account.email = ack.email;
  account.accessToken = ack.accessToken;
  account.refreshToken = ack.refreshToken;
  account.loginCount = ack.loginCount;
  account.deviceId = Engine::Application::DeviceUniqueIdentifier();
  account.appId = *AccountManager::appProductId;
  account.accountType = CommonGlobalStateData::accountType();
  return account;
}

void SendRefresh(GlobalAccount account, AccountManager::RefreshCallback response, bool showBoxes) {
  GlobalAuthRefreshTokenReq request;
  request.sessionId = account.sessionId;
  request.accountId = account.accountId;
  request.deviceId = account.deviceId;
  request.refreshToken = account.refreshToken;
  request.appId = account.appId;
  request.accountType = account.accountType;
  auto respond = [response](bool success, ErrCode code, const std::string& token) {
    if (response) response(success, code, token);
  };
  Send<GlobalAuthRefreshTokenAck>(
      request, [account, respond, showBoxes](bool success, std::shared_ptr<GlobalAuthRefreshTokenAck> answer,
                                             const std::string& error) mutable {
        if (!success || !answer) {
          Debug::LogError("GlobalAuthRefreshTokenAck error message : " + error);
          // The task ends with a failure; the box and restart follow.
          respond(false, ErrCode::UNKNOWN, "");
          if (showBoxes) AccountManager::ShowDNSFailureMessageAndRestart();
          return;
        }
        ErrCode code = answer->errCode;
        if (code != ErrCode::NONE) {
          Debug::LogError("GlobalAuthRefreshTokenAck errCode: " + Engine::EnumName(code));
          auto afterBox = [respond, code] {
            if (code == ErrCode::TVPS_DEVICE_NOT_FOUND) {
              AccountManager::Reset();
              current->Save();
              respond(false, code, "");
              return WebAppHooks::ReStartApplication();
            }
            // A code other than 0 refreshed nothing.
            respond(false, code, "");
          };
          if (!showBoxes) {
            if (code == ErrCode::TVPS_DEVICE_NOT_FOUND) {
              AccountManager::Reset();
              current->Save();
            }
            return respond(false, code, "");
          }
          return AccountManager::ShowMessageBox(CodeText(code), afterBox, false);
        }
        account.accessToken = answer->accessToken;
        *current = account.CopyForCurrentEdition();
        current->Save();
        respond(true, ErrCode::NONE, answer->accessToken);
      });
}

}  // namespace

const GlobalAccount& AccountManager::Current() { return *current; }

std::string AccountManager::Email() {
  if (auto legacy = LegacyAccount::Info()) return legacy->account.email;
  return IsNullOrEmpty() ? std::string() : current->email;
}

bool AccountManager::IsNullOrEmpty() {
  if (LegacyAccount::IsInstalled()) return LegacyAccount::IsAccountNullOrEmpty();
  return current->IsEmpty();
}

int AccountManager::AccType() { return CommonGlobalStateData::accountType(); }

void AccountManager::Reset() {
  *current = GlobalAccount();
  LegacyAccount::Clear();
}

void AccountManager::Initialize(Completion complete) {
  Reset();
  userInfo().Reset();
  auto account = GlobalAccount::LoadFromPlayerPrefs();
  auto done = [complete](bool ok, Engine::SystemLanguage language) {
    if (complete) complete(ok, language);
  };
  if (account.IsEmpty()) return done(false, Engine::SystemLanguage::English);
  auto& firstStart = AccountsHooks::Current().isInitialExecution;
  if (firstStart && firstStart()) {
    account.sessionId = Engine::Guid::NewGuid().ToString();
    Debug::Log("InitializeSessionID new sessionID");
  }
  SendRefresh(
      account,
      [done](bool success, ErrCode code, const std::string&) {
        if (success && code == ErrCode::NONE) {
          done(true, LocalizedTextManager::Language());
          if (auto& hook = *OnAccountChanged) hook(nullptr);
          return;
        }
        done(false, Engine::SystemLanguage::English);
      },
      true);
}

void AccountManager::RefreshAccessToken(RefreshCallback response, bool showBoxes) {
  // The legacy scheme has no tokens.
  if (LegacyAccount::IsInstalled()) {
    if (response) response(false, ErrCode::SYS_INTERNAL_SERVER_ERROR, "");
    return;
  }
  SendRefresh(*current, std::move(response), showBoxes);
}

void AccountManager::RefreshAccessToken(const std::string& sessionId, RefreshCallback response) {
  if (LegacyAccount::IsInstalled()) return RefreshAccessToken(std::move(response), true);
  auto account = *current;
  account.sessionId = sessionId;
  SendRefresh(account, std::move(response), true);
}

void AccountManager::SignedIn(GlobalAccount account) {
  *current = std::move(account);
  current->Save();
}

void AccountManager::LogIn(const std::string& user, const std::string& password, bool useEmail,
                           SignInCallback response) {
  if (LegacyAccount::IsInstalled()) return LegacyAccount::LogIn(user, password, std::move(response));
  // A refused sign-in may still name the account (an unfinished sign-up): it goes on to the page.
  auto refusedId = std::make_shared<std::string>();
  auto onCode = [response, user, refusedId](ErrCode code) {
    if (response) response(code, user + ";" + *refusedId);
  };
  auto onSuccess = [response, user, useEmail](GlobalAuthLoginAck& ack) {
    if (!useEmail) ack.email = ack.phoneNr;
    SignedIn(AccountOf(ack));
    auto passing = user + ";" + ack.accountId;
    ExcuteOnChangedAction(ErrCode::NONE, [response, passing] {
      LoadingPopup::Hide();
      if (response) response(ErrCode::NONE, passing);
    });
  };
  auto handle =
      Handle<GlobalAuthLoginAck>("GlobalAuthLoginReq", onSuccess, onCode, false, ErrCode::SYS_GOING_SIGN_UP);
  auto handler = [handle, refusedId](bool success, std::shared_ptr<GlobalAuthLoginAck> answer,
                                     const std::string& error) {
    if (answer) *refusedId = answer->accountId;
    handle(success, answer, error);
  };
  if (useEmail) {
    GlobalAuthLoginReq request;
    request.email = user;
    request.pw = password;
    FillDevice(request);
    Send<GlobalAuthLoginAck>(request, handler);
  } else {
    GlobalAuthLoginByPhoneNumberReq request;
    request.phoneNr = user;
    request.pw = password;
    FillDevice(request);
    Send<GlobalAuthLoginAck>(request, handler);
  }
}

void AccountManager::SSOLogIn(const std::string& token, int loginType, SignInCallback response) {
  if (LegacyAccount::IsInstalled()) return LegacyAccount::SSOLogIn(std::move(response));
  auto onCode = [response](ErrCode code) {
    if (response) response(code, "");
  };
  auto finish = [response](auto& ack) {
    SignedIn(AccountOf(ack));
    auto passing = ack.email + ";" + ack.accountId;
    ExcuteOnChangedAction(ErrCode::NONE, [response, passing] {
      LoadingPopup::Hide();
      if (response) response(ErrCode::NONE, passing);
    });
  };
  if (loginType == 0) {
    GlobalAuthGoogleSsoReq request;
    request.accessToken = token;
    FillDevice(request);
    Send<GlobalAuthGoogleSsoAck>(
        request, Handle<GlobalAuthGoogleSsoAck>("GlobalAuthGoogleSsoReq", finish, onCode, false));
  } else {
    GlobalAuthAppleSsoReq request;
    request.accessToken = token;
    FillDevice(request);
    Send<GlobalAuthAppleSsoAck>(
        request, Handle<GlobalAuthAppleSsoAck>("GlobalAuthAppleSsoReq", finish, onCode, false));
  }
}

void AccountManager::SignUp(const std::string& user, const std::string& password, bool useEmail,
                            SignInCallback response) {
  userInfo().SetUserData(user, password, useEmail);
  const auto& pending = userInfo();
  if (LegacyAccount::IsInstalled())
    return LegacyAccount::SignUp(pending.User(), pending.Password(), std::move(response));
  GlobalAccountSignUpV2Req request;
  (pending.UseEmail() ? request.email : request.phoneNr) = pending.User();
  request.pw = pending.Password();
  request.lang = LocalizedTextManager::GetLanguageAsCode();
  auto refusedId = std::make_shared<std::string>();
  auto handler = Handle<GlobalAccountSignUpV2Ack>(
      "GlobalAccountSignUpV2Req",
      [response, user](GlobalAccountSignUpV2Ack& ack) {
        *verificationToken = ack.verificationToken;
        if (response) response(ErrCode::NONE, user + ";" + ack.accountId);
      },
      [response, user, refusedId](ErrCode code) {
        if (response) response(code, user + ";" + *refusedId);
      },
      true, ErrCode::SYS_EMAIL_ALREADY_IN_USE);
  Send<GlobalAccountSignUpV2Ack>(
      request, [handler, refusedId](bool success, std::shared_ptr<GlobalAccountSignUpV2Ack> answer,
                                    const std::string& error) {
        if (answer) *refusedId = answer->accountId;
        handler(success, answer, error);
        // Lets the sign-up page take the next press, whatever the answer.
        *SessionState::block_button_click = false;
      });
}

void AccountManager::ResendVerificationToSignUp(const std::string& accountId, bool useEmail,
                                                CodeCallback response) {
  if (LegacyAccount::IsInstalled())
    return LegacyAccount::ResendVerificationToSignUp(accountId, std::move(response));
  if (useEmail) {
    GlobalAccountResendVerificationCodeReq request;
    request.accountId = accountId;
    Send<GlobalAccountResendVerificationCodeAck>(
        request, ReplyCode<GlobalAccountResendVerificationCodeAck>("GlobalAccountResendVerificationCodeReq",
                                                                   response));
  } else {
    GlobalAccountResendVerificationCodeByPhoneNumberReq request;
    request.accountId = accountId;
    Send<GlobalAccountResendVerificationCodeByPhoneNumberAck>(
        request, ReplyCode<GlobalAccountResendVerificationCodeByPhoneNumberAck>(
                     "GlobalAccountResendVerificationCodeByPhoneNumberReq", response));
  }
}

void AccountManager::SendVerificationCodeToSignUp(const std::string& accountId, bool, const std::string& code,
                                                  CodeCallback response) {
  if (LegacyAccount::IsInstalled())
    return LegacyAccount::SendVerificationCodeToSignUp(accountId, code, std::move(response));
  GlobalAccountVerifyV2Req request;
  request.accountId = accountId;
  request.verificationToken = *verificationToken;
  request.verificationCode = code;
  Send<GlobalAccountVerifyV2Ack>(request,
                                 Handle<GlobalAccountVerifyV2Ack>(
                                     "GlobalAccountVerifyV2Req",
                                     [response](GlobalAccountVerifyV2Ack&) {
                                       ShowMessageBox(
                                           CommonExtension::ToLocalizedText("COMMON_POPUP_SIGN_UP_COMPLETE"),
                                           [response] {
                                             if (response) response(ErrCode::NONE);
                                           },
                                           false);
                                     },
                                     response));
}

void AccountManager::IsVerifiedUser(const std::string& accountId, bool useEmail, FlagCodeCallback response) {
  if (LegacyAccount::IsInstalled()) {
    if (response) response(false, ErrCode::SYS_NOT_ALLOWED);
    return;
  }
  auto report = [response, useEmail](bool verified) {
    ErrCode code =
        verified ? ErrCode::NONE
                 : (useEmail ? ErrCode::TVPS_EMAIL_NOT_VERIFIED : ErrCode::TVPS_PHONE_NUMBER_NOT_VERIFIED);
    ShowMessageBox(
        CommonExtension::ToLocalizedText(verified ? "COMMON_POPUP_SIGN_UP_COMPLETE"
                                                  : "COMMON_POPUP_FAIL_VERIFY_LINK"),
        [response, code] {
          if (response) response(true, code);
        },
        false);
  };
  auto onCode = FlagCode(response);
  if (useEmail) {
    GlobalAccountCheckEmailVerifyReq request;
    request.accountId = accountId;
    Send<GlobalAccountCheckEmailVerifyAck>(
        request, Handle<GlobalAccountCheckEmailVerifyAck>(
                     "GlobalAccountCheckEmailVerifyReq",
                     [report](GlobalAccountCheckEmailVerifyAck& ack) { report(ack.verified); }, onCode));
  } else {
    GlobalAccountCheckPhoneNumberVerifyReq request;
    request.accountId = accountId;
    Send<GlobalAccountCheckPhoneNumberVerifyAck>(
        request,
        Handle<GlobalAccountCheckPhoneNumberVerifyAck>(
            "GlobalAccountCheckPhoneNumberVerifyReq",
            [report](GlobalAccountCheckPhoneNumberVerifyAck& ack) { report(ack.verified); }, onCode));
  }
}

void AccountManager::LogOut(FlagCodeCallback response) {
  if (LegacyAccount::IsInstalled()) {
    return LegacyAccount::LogOut([response](bool success, ErrCode code) {
      if (response) response(success, code);
      Reset();
      ExcuteOnChangedAction(ErrCode::NONE, nullptr);
    });
  }
  GlobalAuthLogoutReq request;
  request.accessToken = current->accessToken;
  request.deviceId = current->deviceId;
  request.appId = current->appId;
  Send<GlobalAuthLogoutAck>(request,
                            Handle<GlobalAuthLogoutAck>(
                                "GlobalAuthLogoutReq",
                                [response](GlobalAuthLogoutAck&) {
                                  ShowMessageBox(
                                      CommonExtension::ToLocalizedText("COMMON_POPUP_SUCCESSED_SIGN_OUT"),
                                      [response] {
                                        auto platform = Engine::Application::Platform();
                                        if (platform == Engine::RuntimePlatform::Android ||
                                            platform == Engine::RuntimePlatform::IPhonePlayer)
                                          if (auto* provider = LoginManager::Instance()) provider->SignOut();
                                        Reset();
                                        current->Save();
                                        if (response) response(true, ErrCode::NONE);
                                        ExcuteOnChangedAction(ErrCode::NONE, nullptr);
                                      },
                                      false);
                                },
                                FlagCode(response)));
}

void AccountManager::ResetPassword(const std::string& user, bool useEmail, FlagCodeCallback response) {
  if (LegacyAccount::IsInstalled()) return LegacyAccount::ResetPassword(user, std::move(response));
  if (useEmail) {
    GlobalAccountPwForgottenReq request;
    request.email = user;
    request.lang = LocalizedTextManager::GetLanguageAsCode();
    Send<GlobalAccountPwForgottenAck>(
        request, Reply<GlobalAccountPwForgottenAck>("GlobalAccountPwForgottenReq", response));
  } else {
    GlobalAccountPwForgottenByPhoneNumberReq request;
    request.phoneNr = user;
    request.lang = LocalizedTextManager::GetLanguageAsCode();
    Send<GlobalAccountPwForgottenAck>(
        request, Reply<GlobalAccountPwForgottenAck>("GlobalAccountPwForgottenReq", response));
  }
}

void AccountManager::SendVerificationCodeToResetPassword(const std::string& user, const std::string& password,
                                                         bool useEmail, const std::string& code,
                                                         FlagCodeCallback response) {
  if (LegacyAccount::IsInstalled())
    return LegacyAccount::SendVerificationCodeToResetPassword(user, password, code, std::move(response));
  auto onSuccess = [response](auto&) {
    ExcuteOnChangedAction(ErrCode::NONE, [response] {
      if (response) response(true, ErrCode::NONE);
    });
  };
  auto onCode = FlagCode(response);
  if (useEmail) {
    GlobalAccountRestoreForgottenPwByAccountEmailReq request;
    request.accountEmail = user;
    request.verificationCode = code;
    request.pw = password;
    Send<GlobalAccountRestoreForgottenPwAck>(
        request,
        Handle<GlobalAccountRestoreForgottenPwAck>("GlobalAccountRestoreForgottenPwReq", onSuccess, onCode));
  } else {
    GlobalAccountRestoreForgottenPwByPhoneNumberReq request;
    request.accountPhoneNr = user;
    request.verificationCode = code;
    request.pw = password;
    Send<GlobalAccountRestoreForgottenPwAck>(
        request,
        Handle<GlobalAccountRestoreForgottenPwAck>("GlobalAccountRestoreForgottenPwReq", onSuccess, onCode));
  }
}

void AccountManager::ChangePassword(const std::string& currentPassword, const std::string& next,
                                    FlagCodeCallback response) {
  if (LegacyAccount::IsInstalled())
    return LegacyAccount::ChangePassword(currentPassword, next, std::move(response));
  GlobalAccountChangePwReq request;
  request.accessToken = current->accessToken;
  request.accountType = current->accountType;
  request.currPass = currentPassword;
  request.newPass = next;
  Send<GlobalAccountChangePwAck>(request,
                                 Reply<GlobalAccountChangePwAck>("GlobalAccountChangePwReq", response));
}

void AccountManager::ChangeEmail(const std::string& newEmail, FlagCodeCallback response) {
  if (LegacyAccount::IsInstalled()) return LegacyAccount::ChangeEmail(newEmail, std::move(response));
  // Refused without asking the service: nothing else would hide the overlay.
  LoadingPopup::Hide();
  if (response) response(false, ErrCode::SYS_NOT_ALLOWED);
}

void AccountManager::SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                       FlagCodeCallback response) {
  if (LegacyAccount::IsInstalled())
    return LegacyAccount::SendVerificationCodeToChangeEmail(newEmail, code, std::move(response));
  LoadingPopup::Hide();
  if (response) response(false, ErrCode::SYS_NOT_ALLOWED);
}

UserInfo& AccountManager::userInfo() { return *pendingUser; }

void AccountManager::CheckEmail(const std::string& email,
                                std::function<void(std::shared_ptr<AccountCheckEmailAck>)> response) {
  AccountCheckEmailReq request;
  request.email = email;
  request.accountType = AccType();
  Send<AccountCheckEmailAck>(request, [response](bool success, std::shared_ptr<AccountCheckEmailAck> answer,
                                                 const std::string& error) {
    if (!success || !answer) {
      Debug::LogError("AccountManager AccountCheckEmailReq error message : " + error);
      return ShowDNSFailureMessageAndRestart();
    }
    if (answer->errCode != ErrCode::NONE)
      return ShowMessageBox(
          CodeText(answer->errCode),
          [response, answer] {
            if (response) response(answer);
          },
          false);
    if (response) response(answer);
  });
}

void UserInfo::Reset() {
  _user.clear();
  _password.clear();
  _useEmail = true;
  onVerificationFinish = nullptr;
}

void UserInfo::SetUserData(std::string user, std::string password, bool useEmail) {
  Reset();
  _user = std::move(user);
  _password = std::move(password);
  _useEmail = useEmail;
}

bool UserInfo::IsValidEmail(const std::string& text) {
  return !text.empty() && CommonExtension::IsValidEmail(text);
}

void UserInfo::IsVerification(std::function<void()> onComplete) {
  onVerificationFinish = std::move(onComplete);
  GlobalAccountCheckEmailV2Req request;
  request.email = _user;
  Send<GlobalAccountCheckEmailV2Ack>(
      request,
      [](bool success, std::shared_ptr<GlobalAccountCheckEmailV2Ack> answer, const std::string& error) {
        LoadingPopup::Hide();
        if (!success || !answer) {
          Debug::LogError("AccountManager GlobalAccountCheckEmailV2Req error message : " + error);
          return AccountManager::ShowDNSFailureMessageAndRestart();
        }
        if (answer->errCode == ErrCode::NONE && answer->result) {
          return AccountManager::ShowMessageBox(
              CommonExtension::ToLocalizedText("COMMON_POPUP_SIGN_UP_COMPLETE"),
              [] {
                auto finish = AccountManager::userInfo().onVerificationFinish;
                if (finish) finish();
              },
              false);
        }
        if (!answer->result)
          return AccountManager::ShowMessageBox(
              CommonExtension::ToLocalizedText("COMMON_POPUP_FAIL_VERIFY_LINK"), nullptr, false);
        AccountManager::ShowMessageBox(CodeText(answer->errCode), nullptr, false);
      });
}

void UserInfo::AutoLogin() {
  AccountManager::LogIn(_user, _password, _useEmail, [](ErrCode code, const std::string&) {
    // A refusal has shown its box; the pending user stays for another try.
    if (code != ErrCode::NONE) return;
    if (auto& onLogIn = *AccountManager::OnPageLogIn) onLogIn();
    AccountManager::userInfo().Reset();
    if (auto& back = AccountsHooks::Current().beforeSceneChange) back(nullptr);
  });
}

void UserInfo::ResendSignUp(bool withSuccessMessage) {
  auto user = _user;
  AccountManager::SignUp(
      _user, _password, _useEmail, [withSuccessMessage, user](ErrCode code, const std::string&) {
        if (code != ErrCode::NONE || !withSuccessMessage) return;
        AccountManager::ShowMessageBox(
            CommonExtension::ToLocalizedText(IsValidEmail(user) ? "SUCCESS_AGAIN_SENT_VERIFYCODE"
                                                                : "COMMON_POPUP_RESENT_VERIFY_CODE"),
            nullptr, false);
      });
}

void AccountManager::ExcuteOnChangedAction(ErrCode code, std::function<void()> onPrevSceneLoaded) {
  std::function<void()> goBack = [code, onPrevSceneLoaded] {
    if (code != ErrCode::NONE) return;
    LoadingPopup::Show([onPrevSceneLoaded] {
      EngineExtension::WaitForSeconds(AccountsHooks::Host(), 1.0f, [onPrevSceneLoaded] {
        LoadingPopup::Hide();
        if (auto& back = AccountsHooks::Current().beforeSceneChange)
          back(onPrevSceneLoaded);
        else if (onPrevSceneLoaded)
          onPrevSceneLoaded();
      });
    });
  };
  if (*AppEdition::isLumenoVaz) {
    // The VAZ app shows the overlay for a second and stays where it is.
    auto& hook = *OnAccountChanged;
    if (!hook) return;
    Debug::Log("isLumenoVaz ExcuteOnChangedAction when OnChanged is not null.");
    return hook([code] {
      if (code != ErrCode::NONE) return;
      LoadingPopup::Show(
          [] { EngineExtension::WaitForSeconds(AccountsHooks::Host(), 1.0f, [] { LoadingPopup::Hide(); }); });
    });
  }
  if (auto& hook = *OnAccountChanged) {
    Debug::Log("ExcuteOnChangedAction when OnChanged is not null.");
    hook(goBack);
  } else {
    Debug::Log("ExcuteOnChangedAction when OnChanged is null.");
    goBack();
  }
}

void AccountManager::ShowMessageBox(const std::string& message, std::function<void()> onComplete,
                                    bool shouldRestart) {
  MessageBoxPopup::ShowMessageBox(message, [onComplete, shouldRestart] {
    if (onComplete) onComplete();
    if (shouldRestart) WebAppHooks::ReStartApplication();
  });
}

void AccountManager::ShowDNSFailureMessageAndRestart() {
  Debug::Log("ShowDNSFailureMessageAndRestart");
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                  [] { WebAppHooks::ReStartApplication(); });
}

void AccountManager::InstallWebHooks() {
  // The message client shows its own box when the refresh fails.
  WebAppHooks::Current().refreshAccessToken = [](WebAppHooks::RefreshCallback done) {
    RefreshAccessToken(
        [done](bool success, ErrCode code, const std::string& token) {
          if (done) done(success, code, token);
        },
        false);
  };
}

}  // namespace Common
