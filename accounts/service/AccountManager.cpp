/*
 * Runs the account operations of the token scheme and routes every public call to whichever scheme
 * is installed. AccountManager holds one IAccountInfo: GlobalAccountInfo, defined here, or another
 * such as the legacy one. A request goes out through Send, its answer passes the shared handling
 * for failures and codes, and success installs and saves a new account before the caller is told.
 * A missing answer mostly ends in a box and a restart instead of the caller's callback, refreshes
 * without boxes being an exception. Account changes then go through OnAccountChanged, which
 * decides when the scene is left.
 */
#include "accounts/service/AccountManager.h"

#include <type_traits>
#include <utility>
#include <vector>

#include "accounts/hooks/AppStartUp.h"
#include "accounts/hooks/RoutineHost.h"
#include "accounts/service/AccountAnswers.h"
#include "accounts/service/AccountInfo.h"
#include "accounts/service/LegacyAccount.h"
#include "accounts/service/LoginManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/runtime/Guid.h"
#include "platform/runtime/PerWorld.h"
#include "web/AccessTokenRefresher.h"
#include "web/AppControl.h"
#include "web/WebRequestManager.h"
#include "web/messages/GlobalAccountMessages.h"
#include "web/messages/GlobalAuthMessages.h"

namespace Common {

// The hook receives the action that is to follow the change and has to run it itself. It gets null
// when there is nothing to follow, as after the refresh at start-up.
Engine::PerWorld<std::function<void(std::function<void()>)>> AccountManager::OnAccountChanged;
// Called by UserInfo::AutoLogin after an accepted sign-in, while the pending user is still held.
Engine::PerWorld<std::function<void()>> AccountManager::OnPageLogIn;
// Set by an accepted sign-up and sent back with the verification code. It lives apart from any one
// account object, so replacing the installed info between the two steps does not lose it.
Engine::PerWorld<std::string> AccountManager::GlobalAccountInfo::verificationToken;

namespace {

Engine::PerWorld<AccountManager> instance;
// What Current gives while another scheme is installed.
Engine::PerWorld<GlobalAccount> noAccount;
// The callers waiting for the token refresh in flight: refreshes asked for meanwhile share its
// answer, so tokens never arrive out of order and the one kept is the newest.
Engine::PerWorld<std::vector<AccountManager::RefreshCallback>> waitingForRefresh;

using GlobalAccountInfo = AccountManager::GlobalAccountInfo;

// The name of the code doubles as the key of its localized text.
std::string CodeText(ErrCode code) { return CommonExtension::ToLocalizedText(Engine::EnumName(code)); }

using namespace AccountAnswers;

// The error line of a refused sign-in or sign-on, followed by the code's name.
constexpr const char* kLoginCodeLog = "AccountLoginAck erroCode : ";

// Ack cannot be deduced from the arguments, so callers name it, while Req follows from the
// request.
template <class Ack, class Req>
void Send(const Req& request, WebRequestManager::Callback<Ack> callback) {
  WebRequestManager::Send<Ack>(request, std::move(callback));
}

// Sign-in requests share these field names, so one template fills them all. Credentials or tokens
// are left to the caller.
template <class Req>
void FillDevice(Req& request) {
  request.deviceId = Engine::Application::DeviceUniqueIdentifier();
  request.deviceName = Engine::Application::DeviceName();
  request.deviceModel = Engine::Application::DeviceModel();
  request.appId = *CommonGlobalStateData::appProductId;
  request.accountType = AccountManager::AccType();
}

// Works for each sign-in answer with these fields. Device, app and account type come from the
// running app and not from the answer. Later refreshes and the sign-out send back the device and
// app kept here.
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
  account.appId = *CommonGlobalStateData::appProductId;
  account.accountType = static_cast<int>(CommonGlobalStateData::accountType());
  return account;
}

// Sends one refresh and settles what its answer means. Callers read two values: (false, UNKNOWN)
// when no answer came, (true, code) when the server refused, and (true, NONE) with the token when
// it worked. So success alone does not mean refreshed. The account is taken by value because the
// installed one may be replaced while the request is under way.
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
  // The callback keeps its own copy of the account and is mutable, because an accepted answer
  // writes the new token into that copy.
  Send<GlobalAuthRefreshTokenAck>(
      request, [account, respond, showBoxes](bool success, std::shared_ptr<GlobalAuthRefreshTokenAck> answer,
                                             const std::string& error) mutable {
        if (!success || !answer) {
          Debug::LogError("GlobalAuthRefreshTokenAck error message : " + error);
          // With the boxes, "DNS_FAILURE" and the restart take the place of an answer.
          if (showBoxes) return AccountManager::ShowDNSFailureMessageAndRestart();
          return respond(false, ErrCode::UNKNOWN, "");
        }
        ErrCode code = answer->errCode;
        if (code != ErrCode::NONE) {
          Debug::LogError("GlobalAuthRefreshTokenAck errCode: " + Engine::EnumName(code));
          // An answer came, with a code: it refreshed nothing.
          auto afterBox = [respond, code, token = answer->accessToken, showBoxes] {
            // The server no longer knows this device, so the account is dropped. Reset comes
            // first: Current is then the empty account, and saving it overwrites the stored one.
            // With boxes the app restarts and the caller gets no answer; without them the caller
            // still hears the code.
            if (code == ErrCode::TVPS_DEVICE_NOT_FOUND) {
              AccountManager::Reset();
              AccountManager::Current().Save();
              if (showBoxes) return IAppControl::ReStart();
            }
            respond(true, code, token);
          };
          // Without boxes the same steps run at once; with them they wait for OK.
          if (!showBoxes) return afterBox();
          return AccountManager::ShowMessageBox(CodeText(code), afterBox, false);
        }
        // Just the access token changes. Session, refresh token and the other fields stay as they
        // were sent.
        account.accessToken = answer->accessToken;
        auto refreshed = account.CopyForCurrentEdition();
        refreshed.Save();
        // Saved and installed before the caller is told, so a caller that reads Current on success
        // finds the new token.
        AccountManager::SetInfo(std::make_shared<GlobalAccountInfo>(std::move(refreshed)));
        respond(true, ErrCode::NONE, answer->accessToken);
      });
}

}  // namespace

AccountManager& AccountManager::Instance() { return *instance; }

// Creates an empty token-scheme account on first use, so there is always an object to call. The
// reference lasts until SetInfo puts another in its place. The requests below therefore capture
// copies and not the object itself, which may be gone when the answer comes.
IAccountInfo& AccountManager::Info() {
  auto& info = Instance().info_;
  if (!info) info = std::make_shared<GlobalAccountInfo>();
  return *info;
}

void AccountManager::SetInfo(std::shared_ptr<IAccountInfo> info) { Instance().info_ = std::move(info); }

// Under another scheme the placeholder is blanked on each call, so the caller reads an empty
// account and not an old one. The reference follows the installed info, so copy the account if it
// has to outlast a change.
const GlobalAccount& AccountManager::Current() {
  if (auto* global = dynamic_cast<const GlobalAccountInfo*>(&Info())) return global->Account();
  *noAccount = GlobalAccount();
  return *noAccount;
}

// Returns a copy, and nothing while a legacy account is installed or the token account is empty.
std::optional<GlobalAccount> AccountManager::SignedInGlobal() {
  if (LegacyAccount::IsInstalled()) return std::nullopt;
  const auto& account = Current();
  if (account.IsEmpty()) return std::nullopt;
  return account;
}

// The emptiness check comes first, so neither scheme is asked for the email of an account it does
// not hold.
std::string AccountManager::Email() { return IsNullOrEmpty() ? std::string() : Info().Email(); }

bool AccountManager::IsNullOrEmpty() { return Info().IsNullOrEmpty(); }

int AccountManager::AccType() { return static_cast<int>(CommonGlobalStateData::accountType()); }

// Clears both schemes in memory. The stored account stays until something saves over it, as the
// device refusal in SendRefresh does.
void AccountManager::Reset() {
  SetInfo(std::make_shared<GlobalAccountInfo>());
  LegacyAccount::Clear();
}

// Starts the account state afresh and then loads the stored account. Reset has to come before
// Info, since it installs the empty token-scheme object that does the loading.
void AccountManager::Initialize(Completion complete) {
  // A start (or a restart after a box) waits on no refresh of the run before it.
  waitingForRefresh->clear();
  // With an entry left in the waiting list, the next refresh without boxes would join it and send
  // no request of its own. That is why the list was emptied first.
  Reset();
  userInfo().Reset();
  Info().Initialize(std::move(complete));
}

std::string GlobalAccountInfo::Email() const { return account_.IsEmpty() ? std::string() : account_.email; }

// Restores the stored account and proves it with a refresh. Success needs both an answer and code
// NONE. Boxes are on, so with no answer at all the app restarts and the completion is not called.
void GlobalAccountInfo::Initialize(Completion complete) {
  auto account = GlobalAccount::LoadFromPlayerPrefs();
  auto done = [complete](bool ok, Engine::SystemLanguage language) {
    if (complete) complete(ok, language);
  };
  // Nothing stored means nobody is signed in: the completion hears so inside the call, and no
  // request is sent.
  if (account.IsEmpty()) return done(false, Engine::SystemLanguage::English);
  auto* startUp = IAppStartUp::Current();
  // The first execution gets a new session id. Later starts within the run keep the stored one.
  if (startUp && startUp->IsInitialExecution()) {
    account.sessionId = Engine::Guid::NewGuid().ToString();
    Debug::Log("InitializeSessionID new sessionID");
  }
  SendRefresh(
      account,
      [done](bool success, ErrCode code, const std::string&) {
        if (success && code == ErrCode::NONE) {
          // The completion runs before the change hook, so whoever waits on the start has finished
          // by the time the account change is announced.
          done(true, LocalizedTextManager::Language());
          if (auto& hook = *OnAccountChanged) hook(nullptr);
          return;
        }
        done(false, Engine::SystemLanguage::English);
      },
      true);
}

void GlobalAccountInfo::RefreshAccessToken(RefreshCallback response, bool showBoxes) {
  // Only refreshes without boxes always answer (with boxes a missing answer restarts instead), and
  // without the message client nothing answers: nobody is made to wait on those.
  if (showBoxes || !WebRequestManager::instance())
    return SendRefresh(account_, std::move(response), showBoxes);
  auto& waiting = *waitingForRefresh;
  // Added before the check, so the first caller finds a size of 1 and sends. If two more ask
  // before the answer, they find 2 and 3 and return, and the one answer then serves all three.
  waiting.push_back(std::move(response));
  if (waiting.size() > 1) return;
  SendRefresh(
      account_,
      [](bool success, ErrCode code, const std::string& token) {
        // Taken out and cleared before anyone is called. A caller that asks for another refresh
        // then starts a new request, and does not add to the list being walked.
        auto callers = std::move(*waitingForRefresh);
        waitingForRefresh->clear();
        for (auto& caller : callers)
          if (caller) caller(success, code, token);
      },
      showBoxes);
}

// Sends the account under another session id. The installed account keeps its own unless the
// refresh succeeds, when SendRefresh installs and saves the copy with the new id. This form shows
// boxes and does not join the waiting callers.
void GlobalAccountInfo::RefreshAccessToken(const std::string& sessionId, RefreshCallback response) {
  auto account = account_;
  account.sessionId = sessionId;
  SendRefresh(account, std::move(response), true);
}

void AccountManager::RefreshAccessToken(RefreshCallback response, bool showBoxes) {
  Info().RefreshAccessToken(std::move(response), showBoxes);
}

void AccountManager::RefreshAccessToken(const std::string& sessionId, RefreshCallback response) {
  Info().RefreshAccessToken(sessionId, std::move(response));
}

// Installs before saving, because Current reads the installed info.
void AccountManager::SignedIn(GlobalAccount account) {
  SetInfo(std::make_shared<GlobalAccountInfo>(std::move(account)));
  Current().Save();
}

// Signs in by email or phone number; both requests are answered by the same ack type. Success and
// refusal alike hand the page the user and the account id joined by a semicolon, for example
// "ari;acc-1". On success the account is installed first and the response waits until the scene
// change has been carried out.
void GlobalAccountInfo::LogIn(const std::string& user, const std::string& password, bool useEmail,
                              SignInCallback response) {
  // A refused sign-in may still name the account (an unfinished sign-up): it goes on to the page.
  auto refusedId = std::make_shared<std::string>();
  // Runs after OK on the box. The id is empty if the answer named no account, which leaves "ari;".
  auto onCode = [response, user, refusedId](ErrCode code) {
    if (response) response(code, user + ";" + *refusedId);
  };
  auto onSuccess = [response, user, useEmail](GlobalAuthLoginAck& ack) {
    // An account signed in by phone number keeps that number in its email field, so Email returns
    // it for display.
    if (!useEmail) ack.email = ack.phoneNr;
    SignedIn(AccountOf(ack));
    auto passing = user + ";" + ack.accountId;
    // The overlay is still up, because Handle was told to keep it, and it goes once the action has
    // run.
    ExcuteOnChangedAction(ErrCode::NONE, [response, passing] {
      LoadingPopup::Hide();
      if (response) response(ErrCode::NONE, passing);
    });
  };
  // SYS_GOING_SIGN_UP is an expected answer for an unfinished sign-up: it shows its box but writes
  // no log line.
  auto handle = Handle<GlobalAuthLoginAck>("GlobalAuthLoginReq", onSuccess, onCode, false,
                                           ErrCode::SYS_GOING_SIGN_UP, kLoginCodeLog);
  auto handler = [handle, refusedId](bool success, std::shared_ptr<GlobalAuthLoginAck> answer,
                                     const std::string& error) {
    // Stored before the shared handling runs, since the refusal callback takes just the code and
    // reads the id from here.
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

// Signs on with a provider's token. Unlike LogIn, there is no typed user, so the first half of the
// text for the page is the email from the answer.
void GlobalAccountInfo::SSOLogIn(const std::string& token, int loginType, SignInCallback response) {
  // A refused sign-on may still name the account: the page gets it as after a sign-in.
  auto refused = std::make_shared<std::string>(";");
  auto onCode = [response, refused](ErrCode code) {
    if (response) response(code, *refused);
  };
  // Generic because the two providers answer with different types that have the same fields.
  auto finish = [response](auto& ack) {
    SignedIn(AccountOf(ack));
    auto passing = ack.email + ";" + ack.accountId;
    ExcuteOnChangedAction(ErrCode::NONE, [response, passing] {
      LoadingPopup::Hide();
      if (response) response(ErrCode::NONE, passing);
    });
  };
  // The second argument carries the ack type as a value, so the lambda can name it. Capturing by
  // reference is fine, since this lambda runs within the call; what outlives it is copied into the
  // inner callbacks.
  auto send = [&](auto request, auto answerType, const char* what) {
    using Ack = typename decltype(answerType)::type;
    request.accessToken = token;
    FillDevice(request);
    auto handle = Handle<Ack>(what, finish, onCode, false, ErrCode::SYS_GOING_SIGN_UP, kLoginCodeLog);
    Send<Ack>(request,
              [handle, refused](bool success, std::shared_ptr<Ack> answer, const std::string& error) {
                // Replaces the lone ";" that stands for an answer naming nobody.
                if (answer) *refused = answer->email + ";" + answer->accountId;
                handle(success, answer, error);
              });
  };
  // 0 chooses Google, and every other value Apple.
  if (loginType == 0)
    send(GlobalAuthGoogleSsoReq{}, std::type_identity<GlobalAuthGoogleSsoAck>{}, "GlobalAuthGoogleSsoReq");
  else
    send(GlobalAuthAppleSsoReq{}, std::type_identity<GlobalAuthAppleSsoAck>{}, "GlobalAuthAppleSsoReq");
}

// Keeps the user as pending before sending, because the verification, AutoLogin and ResendSignUp
// need the same data later. Setting it also drops any verification callback of an earlier user.
void AccountManager::SignUp(const std::string& user, const std::string& password, bool useEmail,
                            SignInCallback response) {
  userInfo().SetUserData(user, password, useEmail);
  const auto& pending = userInfo();
  Info().SignUp(pending.User(), pending.Password(), pending.UseEmail(), std::move(response));
}

// Registers the user but signs nobody in: no account is installed or saved here. The token from an
// accepted answer is what SendVerificationCodeToSignUp sends back.
void GlobalAccountInfo::SignUp(const std::string& user, const std::string& password, bool useEmail,
                               SignInCallback response) {
  GlobalAccountSignUpV2Req request;
  (useEmail ? request.email : request.phoneNr) = user;
  request.pw = password;
  request.lang = LocalizedTextManager::GetLanguageAsCode();
  auto refusedId = std::make_shared<std::string>();
  // An address already in use is an expected answer, so it shows its box without a log line. Other
  // codes are logged as errors under the name given at the end.
  auto handler = Handle<GlobalAccountSignUpV2Ack>(
      "GlobalAccountSignUpV2Req",
      [response, user](GlobalAccountSignUpV2Ack& ack) {
        *verificationToken = ack.verificationToken;
        if (response) response(ErrCode::NONE, user + ";" + ack.accountId);
      },
      [response, user, refusedId](ErrCode code) {
        if (response) response(code, user + ";" + *refusedId);
      },
      true, ErrCode::SYS_EMAIL_ALREADY_IN_USE, "GlobalAccountSignUpAck : ");
  Send<GlobalAccountSignUpV2Ack>(
      request, [handler, refusedId](bool success, std::shared_ptr<GlobalAccountSignUpV2Ack> answer,
                                    const std::string& error) {
        // Has to come before the handler, whose refusal callback joins this id to the user.
        if (answer) *refusedId = answer->accountId;
        handler(success, answer, error);
        // Lets the sign-up page take the next press, whatever the answer.
        *CommonGlobalStateData::block_button_click = false;
      });
}

// Email and phone number have separate messages and ack types, but both report NONE or the refused
// code through ReplyCode.
void GlobalAccountInfo::ResendVerificationToSignUp(const std::string& accountId, bool useEmail,
                                                   CodeCallback response) {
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

// Needs the token of the last accepted sign-up. The flag for email or phone number is not used,
// since the token and code are sent the same way for both.
void GlobalAccountInfo::SendVerificationCodeToSignUp(const std::string& accountId, bool,
                                                     const std::string& code, CodeCallback response) {
  GlobalAccountVerifyV2Req request;
  request.accountId = accountId;
  request.verificationToken = *verificationToken;
  request.verificationCode = code;
  Send<GlobalAccountVerifyV2Ack>(request,
                                 Handle<GlobalAccountVerifyV2Ack>(
                                     "GlobalAccountVerifyV2Req",
                                     [response](GlobalAccountVerifyV2Ack&) {
                                       // The caller is told after OK on this box, so the page does
                                       // not move on underneath it.
                                       ShowMessageBox(
                                           CommonExtension::ToLocalizedText("COMMON_POPUP_SIGN_UP_COMPLETE"),
                                           [response] {
                                             if (response) response(ErrCode::NONE);
                                           },
                                           false);
                                     },
                                     response));
}

// Asks whether the user has followed the verification link or message. "Not verified yet" is a
// proper answer and not a failed request: it is reported as (true, TVPS_EMAIL_NOT_VERIFIED) or,
// for a phone number, (true, TVPS_PHONE_NUMBER_NOT_VERIFIED). Callers have to look at the code and
// not just the flag.
void GlobalAccountInfo::IsVerifiedUser(const std::string& accountId, bool useEmail,
                                       FlagCodeCallback response) {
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

// Wraps the sign-out of the installed scheme with what both schemes need afterwards. The order
// matters: the provider is signed out, the account cleared, the caller told, and last the scene is
// left.
void AccountManager::LogOut(FlagCodeCallback response) {
  Info().LogOut([response](bool success, ErrCode code) {
    // The flag alone says that an answer came, so the code must be NONE as well. A refused
    // sign-out leaves the account in place.
    bool signedOut = success && code == ErrCode::NONE;
    if (signedOut) {
      // The sign-on provider is signed out on the two mobile platforms, and then only if one is
      // installed.
      auto platform = Engine::Application::Platform();
      if (platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer)
        if (auto* provider = LoginManager::Instance()) provider->SignOut();
      Reset();
    }
    if (response) response(success, code);
    // Comes last, since this may leave the scene in which the caller lives. The caller has been
    // told already, so no callback goes along.
    if (signedOut) ExcuteOnChangedAction(ErrCode::NONE, nullptr);
  });
}

// Signs out at the server with the token, device and app of the held account.
void GlobalAccountInfo::LogOut(FlagCodeCallback response) {
  GlobalAuthLogoutReq request;
  request.accessToken = account_.accessToken;
  request.deviceId = account_.deviceId;
  request.appId = account_.appId;
  Send<GlobalAuthLogoutAck>(request,
                            Handle<GlobalAuthLogoutAck>(
                                "GlobalAuthLogoutReq",
                                [response](GlobalAuthLogoutAck&) {
                                  ShowMessageBox(
                                      CommonExtension::ToLocalizedText("COMMON_POPUP_SUCCESSED_SIGN_OUT"),
                                      [response] {
                                        // Saving an empty account clears the stored one. The
                                        // account in memory is cleared afterwards by
                                        // AccountManager::LogOut, through this response.
                                        GlobalAccount().Save();
                                        if (response) response(true, ErrCode::NONE);
                                      },
                                      false);
                                },
                                FlagCode(response)));
}

// The two requests differ in type and in the field for the user, yet share an ack and the name in
// the log. The language goes along with both.
void GlobalAccountInfo::ResetPassword(const std::string& user, bool useEmail, FlagCodeCallback response) {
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

// Sets a new password with the code that was sent out, by email or by phone number.
void GlobalAccountInfo::SendVerificationCodeToResetPassword(const std::string& user,
                                                            const std::string& password, bool useEmail,
                                                            const std::string& code,
                                                            FlagCodeCallback response) {
  // The restore signs nobody in: the account scene is left as after every account change.
  auto onSuccess = [response, user, useEmail](auto&) {
    // Noted before the scene is left, so that the page loaded next can pick up the notice and the
    // user.
    AccountManager::NoteFinishedReset(user, useEmail);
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

// Identifies the user by access token, so it needs a signed-in account. The account and its tokens
// are left unchanged by an accepted answer.
void GlobalAccountInfo::ChangePassword(const std::string& currentPassword, const std::string& next,
                                       FlagCodeCallback response) {
  GlobalAccountChangePwReq request;
  request.accessToken = account_.accessToken;
  request.accountType = account_.accountType;
  request.currPass = currentPassword;
  request.newPass = next;
  Send<GlobalAccountChangePwAck>(request,
                                 Reply<GlobalAccountChangePwAck>("GlobalAccountChangePwReq", response));
}

void GlobalAccountInfo::ChangeEmail(const std::string&, FlagCodeCallback response) {
  // Refused without asking the service; a page's overlay is closed by its own cancel button.
  if (response) response(false, ErrCode::SYS_NOT_ALLOWED);
}

// Refused inside the call like ChangeEmail, since there is no change under way that a code could
// confirm.
void GlobalAccountInfo::SendVerificationCodeToChangeEmail(const std::string&, const std::string&,
                                                          FlagCodeCallback response) {
  if (response) response(false, ErrCode::SYS_NOT_ALLOWED);
}

// ---- forwarders to the current account information ----

void AccountManager::LogIn(const std::string& user, const std::string& password, bool useEmail,
                           SignInCallback response) {
  Info().LogIn(user, password, useEmail, std::move(response));
}

void AccountManager::SSOLogIn(const std::string& token, int loginType, SignInCallback response) {
  Info().SSOLogIn(token, loginType, std::move(response));
}

void AccountManager::ResendVerificationToSignUp(const std::string& accountId, bool useEmail,
                                                CodeCallback response) {
  Info().ResendVerificationToSignUp(accountId, useEmail, std::move(response));
}

void AccountManager::SendVerificationCodeToSignUp(const std::string& accountId, bool useEmail,
                                                  const std::string& code, CodeCallback response) {
  Info().SendVerificationCodeToSignUp(accountId, useEmail, code, std::move(response));
}

void AccountManager::IsVerifiedUser(const std::string& accountId, bool useEmail, FlagCodeCallback response) {
  Info().IsVerifiedUser(accountId, useEmail, std::move(response));
}

void AccountManager::ResetPassword(const std::string& user, bool useEmail, FlagCodeCallback response) {
  Info().ResetPassword(user, useEmail, std::move(response));
}

void AccountManager::SendVerificationCodeToResetPassword(const std::string& user, const std::string& password,
                                                         bool useEmail, const std::string& code,
                                                         FlagCodeCallback response) {
  Info().SendVerificationCodeToResetPassword(user, password, useEmail, code, std::move(response));
}

void AccountManager::ChangePassword(const std::string& current, const std::string& next,
                                    FlagCodeCallback response) {
  Info().ChangePassword(current, next, std::move(response));
}

void AccountManager::ChangeEmail(const std::string& newEmail, FlagCodeCallback response) {
  Info().ChangeEmail(newEmail, std::move(response));
}

void AccountManager::SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                       FlagCodeCallback response) {
  Info().SendVerificationCodeToChangeEmail(newEmail, code, std::move(response));
}

// The pending user belongs to the manager and not to the installed scheme, so Reset and SetInfo
// leave it alone. Initialize clears it explicitly.
UserInfo& AccountManager::userInfo() { return Instance().userInfo_; }

// Asks the older service about an address. The caller gets the whole answer, after OK when it
// carries a code, and has to check errCode itself. With no answer the app restarts and the caller
// is not called.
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

// Email is the assumed kind of user until SetUserData says otherwise.
void UserInfo::Reset() {
  _user.clear();
  _password.clear();
  _useEmail = true;
  onVerificationFinish = nullptr;
}

// The texts are taken by value, so clearing the fields first cannot empty them even if they came
// from this same object.
void UserInfo::SetUserData(std::string user, std::string password, bool useEmail) {
  Reset();
  _user = std::move(user);
  _password = std::move(password);
  _useEmail = useEmail;
}

bool UserInfo::IsValidEmail(const std::string& text) {
  return !text.empty() && CommonExtension::IsValidEmail(text);
}

// Asks whether the pending address is verified and runs the callback after OK on the success box.
// When it is not, or a code came, a box is shown and the callback stays stored, so a later check
// sets its own in its place.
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
        // Both are needed: an answer without a code may still say that the address is not
        // verified.
        if (answer->errCode == ErrCode::NONE && answer->result) {
          return AccountManager::ShowMessageBox(
              CommonExtension::ToLocalizedText("COMMON_POPUP_SIGN_UP_COMPLETE"),
              [] {
                // Read from the pending user when OK is pressed, not when the request was sent. A
                // Reset in between therefore cancels it. The copy keeps the function alive should
                // it reset the pending user itself.
                auto finish = AccountManager::userInfo().onVerificationFinish;
                if (finish) finish();
              },
              false);
        }
        // A negative result is shown as an unverified link even if a code came along. The box for
        // the code is left for answers whose result is positive.
        if (!answer->result)
          return AccountManager::ShowMessageBox(
              CommonExtension::ToLocalizedText("COMMON_POPUP_FAIL_VERIFY_LINK"), nullptr, false);
        AccountManager::ShowMessageBox(CodeText(answer->errCode), nullptr, false);
      });
}

// Signs in with the user kept since the sign-up, so nothing has to be typed again after the
// verification.
void UserInfo::AutoLogin() {
  AccountManager::LogIn(_user, _password, _useEmail, [](ErrCode code, const std::string&) {
    // A refusal has shown its box; the pending user stays for another try.
    if (code != ErrCode::NONE) return;
    // The hook runs while the pending user can still be read. Then the user and password are
    // cleared, and the scene is left last.
    if (auto& onLogIn = *AccountManager::OnPageLogIn) onLogIn();
    AccountManager::userInfo().Reset();
    if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
  });
}

void UserInfo::ResendSignUp(bool withSuccessMessage) {
  // Copied, because the pending user may have been cleared by the time the answer picks the text.
  // An email address and a phone number have different messages.
  auto user = _user;
  // The sign-up itself again; the pending user (and what waits on its verification) stays.
  AccountManager::Info().SignUp(
      _user, _password, _useEmail, [withSuccessMessage, user](ErrCode code, const std::string&) {
        if (code != ErrCode::NONE || !withSuccessMessage) return;
        AccountManager::ShowMessageBox(
            CommonExtension::ToLocalizedText(IsValidEmail(user) ? "SUCCESS_AGAIN_SENT_VERIFYCODE"
                                                                : "COMMON_POPUP_RESENT_VERIFY_CODE"),
            nullptr, false);
      });
}

// Builds the action that leaves the account scene and does nothing itself. It is either run at
// once or handed to the change hook, which may run it later.
std::function<void()> AccountManager::GoBackToPrevSceneAction(ErrCode code,
                                                              std::function<void()> onPrevSceneLoaded) {
  return [code, onPrevSceneLoaded] {
    // A code other than NONE makes the action empty: no overlay, no scene change and no callback.
    if (code != ErrCode::NONE) return;
    LoadingPopup::Show([onPrevSceneLoaded] {
      // The overlay stays up for one second before the scene is left.
      EngineExtension::WaitForSeconds(AccountsRoutines::Host(), 1.0f, [onPrevSceneLoaded] {
        LoadingPopup::Hide();
        // With a navigator the callback is handed on to the scene change; without one it runs
        // directly, so the caller is told either way.
        if (auto* app = AppNavigator::Instance())
          app->BeforeSceneChange(onPrevSceneLoaded);
        else if (onPrevSceneLoaded)
          onPrevSceneLoaded();
      });
    });
  };
}

// The same second of overlay as in GoBackToPrevSceneAction, but with no scene change and no
// callback.
std::function<void()> AccountManager::LodingPopupAction(ErrCode code) {
  return [code] {
    if (code != ErrCode::NONE) return;
    LoadingPopup::Show([] {
      EngineExtension::WaitForSeconds(AccountsRoutines::Host(), 1.0f, [] { LoadingPopup::Hide(); });
    });
  };
}

namespace {
// What one page leaves for the next after a password reset: the key of a text, and the user to
// fill in.
struct ResetNotice {
  std::string notice, user;
};
Engine::PerWorld<ResetNotice> resetNotice;
}  // namespace

// An email address is kept for the sign-in page. For a phone number the field is emptied, which
// also drops an address kept earlier.
void AccountManager::NoteFinishedReset(const std::string& user, bool useEmail) {
  resetNotice->notice = "COMMON_SUCCESS_RESET_PASSWORD";
  resetNotice->user = useEmail ? user : std::string();
}

// Reading clears it, so the notice shows up once. The second call gives an empty text.
std::string AccountManager::TakeNotice() { return std::exchange(resetNotice->notice, {}); }

// Cleared on reading like the notice, but separately, so either may be taken first.
std::string AccountManager::TakeKeptUser() { return std::exchange(resetNotice->user, {}); }

// Decides who carries out what follows an account change. With a hook set, the action is passed to
// it and the hook has to run it; with none, it runs here at once.
void AccountManager::ExcuteOnChangedAction(ErrCode code, std::function<void()> onPrevSceneLoaded) {
  if (*CommonGlobalStateData::isLumenoVaz) {
    // The VAZ app shows the overlay for a second and stays where it is.
    auto& hook = *OnAccountChanged;
    if (!hook) return;
    Debug::Log("isLumenoVaz ExcuteOnChangedAction when OnChanged is not null.");
    return hook(LodingPopupAction(code));
  }
  auto goBack = GoBackToPrevSceneAction(code, std::move(onPrevSceneLoaded));
  if (auto& hook = *OnAccountChanged) {
    Debug::Log("ExcuteOnChangedAction when OnChanged is not null.");
    hook(goBack);
  } else {
    Debug::Log("ExcuteOnChangedAction when OnChanged is null.");
    goBack();
  }
}

// The callback runs before the restart, so it can still save or clear what the next start will
// read.
void AccountManager::ShowMessageBox(const std::string& message, std::function<void()> onComplete,
                                    bool shouldRestart) {
  MessageBoxPopup::ShowMessageBox(message, [onComplete, shouldRestart] {
    if (onComplete) onComplete();
    if (shouldRestart) IAppControl::ReStart();
  });
}

// The common end of a request without an answer. It returns before OK is pressed, and the
// request's own callback is not run, because the restart takes its place.
void AccountManager::ShowDNSFailureMessageAndRestart() {
  Debug::Log("ShowDNSFailureMessageAndRestart");
  // The box restarts the app: the overlay a request ran under (a sign-in keeps its own up) goes,
  // so that the box takes the taps.
  LoadingPopup::Hide();
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"),
                                  [] { IAppControl::ReStart(); });
}

namespace {

// The account service client as the layers below refresh tokens through it; the message client
// shows its own box when the refresh fails.
class AccountTokenRefresher : public IAccessTokenRefresher {
 public:
  // Boxes are off, which also puts these calls among the ones that share a refresh in flight.
  // Several requests refused for the same old token thus cause one refresh.
  void RefreshAccessToken(RefreshCallback done) override {
    AccountManager::RefreshAccessToken(
        [done](bool success, ErrCode code, const std::string& token) {
          if (done) done(success, code, token);
        },
        false);
  }
};

}  // namespace

// Hands the lower layers an interface, so they can refresh tokens without depending on the account
// code.
void AccountManager::InstallTokenRefresher() {
  IAccessTokenRefresher::Install(std::make_shared<AccountTokenRefresher>());
}

}  // namespace Common
