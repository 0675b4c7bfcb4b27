#include "accounts/service/LegacyAccount.h"

#include "accounts/service/AccountAnswers.h"
#include "accounts/service/AccountInfo.h"
#include "accounts/service/AccountManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/PerWorld.h"
#include "web/WebRequestManager.h"

namespace Common {

namespace {

Engine::PerWorld<std::optional<AccountInfoRecord>> installed;

// A save of the session writes the installed information beside it (none: "obj is null").
void WriteInstalled(const std::string& folder) {
  const auto& info = *installed;
  UtilFileReader::SDCardSaveSerializableFile(SessionSet::kAccountInfoFile, folder, info ? &*info : nullptr);
  if (info) ConfigPlayerPrefs::Save(CONFIGIDX::ACCOUNT_INFO, *info);
}

// The installed information; the session's saves write it from the first use on.
std::optional<AccountInfoRecord>& Installed() {
  if (!installed.Exists()) SessionSet::SetAccountInfoWriter(WriteInstalled);
  return *installed;
}

int64_t NowMs() { return Engine::DateTime::UtcNow().ToUnixTimeMilliseconds(); }

using namespace AccountAnswers;

int SysLang() { return static_cast<int>(LocalizedTextManager::Language()); }

// The session the session-bound requests need; none (caller told at once) when missing. The
// overlay a page showed stays: its own cancel button closes it.
const SessionSet* RequireSession(const LegacyAccount::FlagCodeCallback& response) {
  const auto& session = *CommonGlobalStateData::sessionSet;
  if (!session.IsNullOrEmpty()) return &session;
  if (response) response(false, ErrCode::SYS_SESSION_REQUIRED);
  return nullptr;
}

// A request of the signed-in session; none (caller told) without a session.
template <class Req>
std::optional<Req> SessionRequest(const LegacyAccount::FlagCodeCallback& response) {
  const auto* session = RequireSession(response);
  if (!session) return std::nullopt;
  Req request;
  request.session = session->session;
  request.logAccId = session->accId;
  return request;
}

// An answer that opens a session: the account is reloaded with it, then (true, result) and
// `then`; a refusal reports (true, code).
template <class Ack>
WebRequestManager::Callback<Ack> ReloadReply(const char* what, LegacyAccount::FlagCodeCallback response,
                                             std::function<void(ErrCode)> then,
                                             const char* failedLog = nullptr) {
  return Handle<Ack>(
      what,
      [response, then](Ack& ack) {
        LegacyAccount::RequestAccountInfo(ack.session, ack.accId, [response, then](bool, ErrCode result) {
          if (response) response(true, result);
          then(result);
        });
      },
      FlagCode(response), true, ErrCode::NONE, nullptr, failedLog);
}

}  // namespace

std::optional<AccountInfoRecord> LegacyAccount::Info() { return Installed(); }

std::optional<AccountInfoRecord> LegacyAccount::ReadSharedAccountInfo() {
  return SessionSet::ReadSharedFile<AccountInfoRecord>(SessionSet::kAccountInfoFile);
}

void LegacyAccount::SetAccountInfo(const Account& account) {
  Installed() = AccountInfoRecord{account, NowMs()};
  AccountManager::SetInfo(std::make_shared<AccountInfo>());
}

void LegacyAccount::Clear() {
  Installed().reset();
  if (dynamic_cast<const AccountInfo*>(&AccountManager::Info()))
    AccountManager::SetInfo(std::make_shared<AccountManager::GlobalAccountInfo>());
}

bool LegacyAccount::IsAccountNullOrEmpty() {
  return !Installed().has_value() || Installed()->account.email.empty();
}

bool LegacyAccount::IsExpired(const AccountInfoRecord& record, int64_t nowMs) {
  constexpr int64_t kDay = 24LL * 3600 * 1000;
  return (nowMs - record.signInDate) / kDay >= 15;
}

void LegacyAccount::InitializeForEmbedded() {
  auto& session = *CommonGlobalStateData::sessionSet;
  session.SetSession(ConfigPlayerPrefs::getString(CONFIGIDX::SESSION),
                     ConfigPlayerPrefs::getString(CONFIGIDX::LOGIN_ACCID));
  try {
    auto stored = ConfigPlayerPrefs::Load<AccountInfoRecord>(CONFIGIDX::ACCOUNT_INFO);
    if (!stored.account.email.empty()) {
      Installed() = stored;
      AccountManager::SetInfo(std::make_shared<AccountInfo>());
    }
  } catch (const std::exception&) {
    Debug::LogWarning("the stored account information cannot be read", DLogType::Warning);
  }
}

void LegacyAccount::RequestAccountInfo(const std::string& session, const std::string& accId,
                                       FlagCodeCallback response) {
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
                                                            SetAccountInfo(ack.account);
                                                            CommonGlobalStateData::sessionSet->SaveSession(
                                                                session, accId);
                                                            if (response) response(true, ErrCode::NONE);
                                                          },
                                                          FlagCode(response)));
}

void LegacyAccount::LogIn(const std::string& user, const std::string& password, SignInCallback response) {
  AccountLoginReq request;
  request.email = user;
  request.pw = password;
  request.accountType = AccountManager::AccType();
  // A refused sign-in may still name the account (an unfinished sign-up): it goes on to the page.
  auto refusedId = std::make_shared<std::string>();
  auto handle = Handle<AccountLoginAck>(
      "AccountLoginReq",
      [response, user](AccountLoginAck& ack) {
        auto passing = user + ";" + ack.accId;
        RequestAccountInfo(ack.session, ack.accId, [response, passing](bool, ErrCode code) {
          Debug::Log("RequestAccountInfo is completed.");
          if (response) response(code, passing);
          AccountManager::ExcuteOnChangedAction(code, nullptr);
        });
      },
      [response, user, refusedId](ErrCode code) {
        if (response) response(code, user + ";" + *refusedId);
      },
      true, ErrCode::SYS_GOING_SIGN_UP, "AccountLoginAck erroCode : ");
  WebRequestManager::Send<AccountLoginAck>(
      request,
      [handle, refusedId](bool success, std::shared_ptr<AccountLoginAck> answer, const std::string& error) {
        if (answer) *refusedId = answer->accId;
        handle(success, answer, error);
      });
}

void LegacyAccount::SSOLogIn(SignInCallback) {
  // The legacy scheme has no single sign-on: nothing is sent and nothing answers.
}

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
      },
      true, ErrCode::SYS_EMAIL_ALREADY_IN_USE, "AccountSignUpAck : ");
  WebRequestManager::Send<AccountSignUpAck>(
      request, [handler](bool success, std::shared_ptr<AccountSignUpAck> answer, const std::string& error) {
        handler(success, answer, error);
        *CommonGlobalStateData::block_button_click = false;
      });
}

void LegacyAccount::ResendVerificationToSignUp(const std::string& email, CodeCallback response) {
  AccountSignUpReReq request;
  request.email = email;
  request.sysLang = SysLang();
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountSignUpReAck>(request,
                                              ReplyCode<AccountSignUpReAck>("AccountSignUpReReq", response));
}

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
                             if (response) response(ErrCode::NONE);
                             AccountManager::ExcuteOnChangedAction(ErrCode::NONE, nullptr);
                           },
                           false);
                     });
                   },
                   response));
}

void LegacyAccount::LogOut(FlagCodeCallback response) {
  CommonGlobalStateData::sessionSet->SaveSession("", "");
  if (response) response(true, ErrCode::NONE);
}

void LegacyAccount::ResetPassword(const std::string& user, FlagCodeCallback response) {
  AccountSendResetPwReq request;
  request.email = user;
  request.sysLang = SysLang();
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountSendResetPwAck>(
      request, Reply<AccountSendResetPwAck>("AccountSendResetPwReq", response));
}

void LegacyAccount::SendVerificationCodeToResetPassword(const std::string& email, const std::string& password,
                                                        const std::string& code, FlagCodeCallback response) {
  AccountResetPwReq request;
  request.email = email;
  request.pw = password;
  request.verifyCode = code;
  request.accountType = AccountManager::AccType();
  WebRequestManager::Send<AccountResetPwAck>(
      request, ReloadReply<AccountResetPwAck>("AccountResetPwReq", response, [](ErrCode result) {
        AccountManager::ExcuteOnChangedAction(result, nullptr);
      }));
}

void LegacyAccount::ChangePassword(const std::string& current, const std::string& next,
                                   FlagCodeCallback response) {
  auto request = SessionRequest<AccountChangePwReq>(response);
  if (!request) return;
  request->oldPw = current;
  request->newPw = next;
  WebRequestManager::Send<AccountChangePwAck>(*request,
                                              Reply<AccountChangePwAck>("AccountChangePwReq", response));
}

void LegacyAccount::ChangeEmail(const std::string& newEmail, FlagCodeCallback response) {
  auto request = SessionRequest<AccountSendChangeEmailReq>(response);
  if (!request) return;
  request->newEmail = newEmail;
  request->sysLang = SysLang();
  WebRequestManager::Send<AccountSendChangeEmailAck>(
      *request, Handle<AccountSendChangeEmailAck>(
                    "AccountSendChangeEmailReq",
                    [response](AccountSendChangeEmailAck&) {
                      if (response) response(true, ErrCode::NONE);
                    },
                    FlagCode(response), true, ErrCode::NONE, nullptr,
                    "AccountManager AccountSendChangeEmailReq failed message : "));
}

void LegacyAccount::SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                      FlagCodeCallback response) {
  auto request = SessionRequest<AccountChangeEmailReq>(response);
  if (!request) return;
  request->newEmail = newEmail;
  request->verifyCode = code;
  WebRequestManager::Send<AccountChangeEmailAck>(
      *request, ReloadReply<AccountChangeEmailAck>(
                    "AccountChangeEmailReq", response,
                    [](ErrCode) {
                      if (auto& hook = *AccountManager::OnAccountChanged) hook(nullptr);
                    },
                    "AccountManager AccountChangeEmailReq failed message : "));
}

}  // namespace Common
