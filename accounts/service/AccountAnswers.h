#pragma once
// The answer handling the account operations share, in the token scheme and the legacy one.
#include <functional>
#include <memory>
#include <string>

#include "accounts/service/AccountManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "web/WebRequestManager.h"

namespace Common::AccountAnswers {

// The overlay hidden (unless kept), no answer shows "DNS_FAILURE" and restarts, a code shows its
// box and `onCode` follows OK, code 0 goes to `onSuccess`. The error lines are "AccountManager
// <what> error message : <error>" and "<what> errCode: <code name>" unless `codeLog` (followed by
// the code's name) or `failedLog` (followed by the error) name their own.
template <class Ack>
WebRequestManager::Callback<Ack> Handle(const char* what, std::function<void(Ack&)> onSuccess,
                                        std::function<void(ErrCode)> onCode, bool hideOverlay = true,
                                        ErrCode unlogged = ErrCode::NONE, const char* codeLog = nullptr,
                                        const char* failedLog = nullptr) {
  return [what, onSuccess, onCode, hideOverlay, unlogged, codeLog, failedLog](
             bool success, std::shared_ptr<Ack> answer, const std::string& error) {
    if (!success || !answer) {
      if (hideOverlay) LoadingPopup::Hide();
      Debug::LogError(
          (failedLog ? std::string(failedLog) : std::string("AccountManager ") + what + " error message : ") +
          error);
      return AccountManager::ShowDNSFailureMessageAndRestart();
    }
    if (answer->errCode != ErrCode::NONE) {
      LoadingPopup::Hide();
      ErrCode code = answer->errCode;
      // An expected answer (an unfinished sign-up, an address in use) is no error.
      if (code != unlogged)
        Debug::LogError((codeLog ? std::string(codeLog) : std::string(what) + " errCode: ") +
                        Engine::EnumName(code));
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
