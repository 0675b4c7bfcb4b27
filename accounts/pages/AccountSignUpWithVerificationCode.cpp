/*
 * Verifies a new user by a typed code. OnShow takes the user and account id from the messenger,
 * FieldCheck keeps OK disabled while the code is empty, and OnClickOk sends the code and then
 * signs in.
 */
#include "accounts/pages/AccountSignUpWithVerificationCode.h"

#include "accounts/service/AccountManager.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Text.h"

namespace Common {

void AccountSignUpWithVerificationCode::OnCreate() {
  logos.Show();
  if (okButton) okButton->onClick.AddListener([this] { OnClickOk(); });
  if (resendButton) resendButton->onClick.AddListener([this] { OnResendClick(true); });
  if (verificationCodeInputField)
    verificationCodeInputField->onValueChanged.AddListener([this](const std::string&) { FieldCheck(); });
}

void AccountSignUpWithVerificationCode::OnShow() {
  if (verificationCodeInputField) verificationCodeInputField->SetText("");
  auto parts = Engine::Strings::Split(DataMessenger().Data(), ';');
  user = parts.empty() ? std::string() : std::string(parts[0]);
  // A phone number gets its space only in the text shown; `user` keeps the plain form, which
  // SendData may send.
  if (userText) userText->SetText(IsValidEmail(user) ? user : AddSpaceAfterCountryCode(user));
  accountId = parts.size() > 1 ? std::string(parts[1]) : std::string();
  // Without a sender, title and description stay as they were.
  if (DataMessenger().Sender()) {
    bool email = IsValidEmail(user);
    TitleId(email ? "COMMON_VERIFY_LINK_TITLE" : "COMMON_VERIFY_CODE_TITLE");
    if (descriptionText)
      descriptionText->SetText(CommonExtension::ToLocalizedText(email ? "COMMON_SIGN_UP_WITH_LINK_INFO"
                                                                      : "COMMON_SIGN_UP_WITH_CODE_INFO"));
  }
  FieldCheck();
}

void AccountSignUpWithVerificationCode::FieldCheck() {
  if (okButton) okButton->SetInteractable(IsInputFieldsNotEmpty({verificationCodeInputField.Get()}));
}

void AccountSignUpWithVerificationCode::OnResendClick(bool withSuccessMessage) {
  BehindOverlay([withSuccessMessage] { AccountManager::ResendSignUp(withSuccessMessage); });
}

void AccountSignUpWithVerificationCode::OnClickOk() {
  auto id = SendData();
  // Judged by the user and not by the id, because an account id would not pass as an address.
  bool email = IsValidEmail(user);
  auto code = verificationCodeInputField ? verificationCodeInputField->text() : std::string();
  BehindOverlay([id, email, code] {
    AccountManager::SendVerificationCodeToSignUp(id, email, code, [](ErrCode result) {
      // An already verified account goes on to the sign-in like a fresh success. The callback
      // captures nothing, so it does not depend on the page.
      if (result != ErrCode::NONE && result != ErrCode::TVPS_ALREADY_VERIFIED) return;
      BehindOverlay([] { AccountManager::SignUpAfterLogIn(); });
    });
  });
}

}  // namespace Common
