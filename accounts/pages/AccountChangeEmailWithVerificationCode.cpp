/*
 * Confirms an e-mail change with the code sent to the new address, or has the code sent again;
 * success leaves the scene.
 */
#include "accounts/pages/AccountChangeEmailWithVerificationCode.h"

#include "accounts/service/AccountManager.h"
#include "appbase/navigation/AppNavigator.h"

namespace Common {

void AccountChangeEmailWithVerificationCode::OnCreate() {
  TitleId("BUTTON_CHANGE_EMAIL");
  if (verificationCodeInputField)
    verificationCodeInputField->onValueChanged.AddListener([this](const std::string&) { FieldCheck(); });
  if (okButton) okButton->onClick.AddListener([this] { OnClickOk(); });
  if (resendVerificationCodebutton)
    resendVerificationCodebutton->onClick.AddListener([this] { OnClickResend(); });
}

void AccountChangeEmailWithVerificationCode::OnShow() {
  if (verificationCodeInputField) verificationCodeInputField->SetText("");
  // This label is also the page's only store of the address: confirming and resending both read it
  // back, so its text must stay the bare address.
  if (emailText) emailText->SetText(DataMessenger().Data());
  FieldCheck();
}

void AccountChangeEmailWithVerificationCode::FieldCheck() {
  if (okButton) okButton->SetInteractable(IsInputFieldsNotEmpty({verificationCodeInputField.Get()}));
}

void AccountChangeEmailWithVerificationCode::OnClickOk() {
  auto address = emailText ? emailText->text() : std::string();
  auto code = verificationCodeInputField ? verificationCodeInputField->text() : std::string();
  BehindOverlay([address, code] {
    // The callback uses nothing of the page, so it needs no reference to it. An error code leaves
    // the page open for another try.
    AccountManager::SendVerificationCodeToChangeEmail(address, code, [](bool, ErrCode result) {
      if (result != ErrCode::NONE) return;
      if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
    });
  });
}

void AccountChangeEmailWithVerificationCode::OnClickResend() {
  auto address = emailText ? emailText->text() : std::string();
  BehindOverlay([address] {
    // Resending repeats the first step's request with the same address; the entered code is left
    // as it is.
    AccountManager::ChangeEmail(address, [](bool, ErrCode code) {
      if (code == ErrCode::NONE) ShowBox("SUCCESS_AGAIN_SENT_VERIFYCODE");
    });
  });
}

}  // namespace Common
