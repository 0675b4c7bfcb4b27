#pragma once
// The answer handling the account operations share, in the token scheme and the legacy one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "accounts/service/AccountManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/runtime/Format.h"
#include "web/WebRequestManager.h"

namespace Common::AccountAnswers {

// The operations whose default lines ("<what> errCode: ", "AccountManager <what> error message : ")
// are errors; the other operations write them as information.
inline bool LogsErrors(std::string_view what) {
  return what == "AccountInfoGetReq" || what == "AccountSendChangeEmailReq" ||
         what == "AccountChangeEmailReq";
}

// The overlay hidden (unless kept), no answer shows "DNS_FAILURE" and restarts, a code shows its
// box and `onCode` follows OK, code 0 goes to `onSuccess`. The lines are "AccountManager <what>
// error message : <error>" and "<what> errCode: <code name>" unless `codeLog` (followed by the
// code's name) or `failedLog` (followed by the error) name their own; a named line, and the lines
// of the operations of `LogsErrors`, are errors, the others information.
template <class Ack>
WebRequestManager::Callback<Ack> Handle(const char* what, std::function<void(Ack&)> onSuccess,
                                        std::function<void(ErrCode)> onCode, bool hideOverlay = true,
                                        ErrCode unlogged = ErrCode::NONE, const char* codeLog = nullptr,
                                        const char* failedLog = nullptr) {
  return [what, onSuccess, onCode, hideOverlay, unlogged, codeLog, failedLog](
             bool success, std::shared_ptr<Ack> answer, const std::string& error) {
    if (!success || !answer) {
      if (hideOverlay) LoadingPopup::Hide();
      std::string line =
          (failedLog ? std::string(failedLog) : std::string("AccountManager ") + what + " error message : ") +
          error;
      if (failedLog || LogsErrors(what))
        Debug::LogError(line);
      else
        Debug::Log(line);
      return AccountManager::ShowDNSFailureMessageAndRestart();
    }
    if (answer->errCode != ErrCode::NONE) {
      LoadingPopup::Hide();
      ErrCode code = answer->errCode;
      // An expected answer (an unfinished sign-up, an address in use) is no error.
      if (code != unlogged) {
        std::string line =
            (codeLog ? std::string(codeLog) : std::string(what) + " errCode: ") + Engine::EnumName(code);
        if (codeLog || LogsErrors(what))
          Debug::LogError(line);
        else
          Debug::Log(line);
      }
      return AccountManager::ShowMessageBox(
          CommonExtension::ToLocalizedText(Engine::EnumName(code)),
          [onCode, code] {
            if (onCode) onCode(code);
          },
          false);
    }
    if (hideOverlay) LoadingPopup::Hide();
    if (onSuccess) onSuccess(*answer);
  };
}

// A refused code reported as (true, code).
inline std::function<void(ErrCode)> FlagCode(AccountManager::FlagCodeCallback response) {
  return [response](ErrCode code) {
    if (response) response(true, code);
  };
}

// An operation that reports (true, NONE) when accepted and (true, code) when refused.
template <class Ack>
WebRequestManager::Callback<Ack> Reply(const char* what, AccountManager::FlagCodeCallback response) {
  return Handle<Ack>(
      what,
      [response](Ack&) {
        if (response) response(true, ErrCode::NONE);
      },
      FlagCode(response));
}

// An operation that reports NONE when accepted and the code when refused.
template <class Ack>
WebRequestManager::Callback<Ack> ReplyCode(const char* what, AccountManager::CodeCallback response) {
  return Handle<Ack>(
      what,
      [response](Ack&) {
        if (response) response(ErrCode::NONE);
      },
      response);
}

}  // namespace Common::AccountAnswers
