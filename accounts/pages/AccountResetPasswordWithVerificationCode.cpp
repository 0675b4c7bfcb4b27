/*
 * Finishes a password reset: the user types the code that was sent and the new password twice, and
 * the page passes them to the account layer. OnCreate wires the fields and buttons, and OnShow
 * starts each visit with empty fields. The user is not kept in the page; OnShow, OnClickOk and
 * OnClickResend each read it again from the messenger, so that data has to stay in place while the
 * page is open.
 */
#include "accounts/pages/AccountResetPasswordWithVerificationCode.h"

#include "accounts/service/AccountManager.h"
#include "engine/extensions/CommonExtension.h"

namespace Common {

void AccountResetPasswordWithVerificationCode::OnCreate() {
  TitleId("RESET_PASSWORD");
  logos.Show();
  for (auto* field :
       {verificationCodeInputField.Get(), passwordInputField.Get(), passwordRetypeInputField.Get()})
    if (field) field->onValueChanged.AddListener([this](const std::string&) { FieldCheck(); });
  if (okButton) okButton->onClick.AddListener([this] { OnClickOk(); });
  if (resendVerificationCodeButton)
    resendVerificationCodeButton->onClick.AddListener([this] { OnClickResend(); });
}

void AccountResetPasswordWithVerificationCode::OnShow() {
  for (auto* field :
       {verificationCodeInputField.Get(), passwordInputField.Get(), passwordRetypeInputField.Get()})
    if (field) field->SetText("");
  const auto& user = DataMessenger().Data();
  // Without a user the two texts keep what they showed before.
  if (!user.empty()) {
    bool email = IsValidEmail(user);
    if (userText) userText->SetText(email ? user : AddSpaceAfterCountryCode(user));
    if (descriptionText)
      descriptionText->SetText(CommonExtension::ToLocalizedText(email ? "COMMON_RESET_PASSWORD_INFO_EMAIL"
                                                                      : "COMMON_RESET_PASSWORD_INFO_MOBILE"));
  }
  // Called outright, so that OK is right for the emptied fields even if SetText raises no change
  // event.
  FieldCheck();
}

void AccountResetPasswordWithVerificationCode::FieldCheck() {
  if (okButton)
    okButton->SetInteractable(IsInputFieldsNotEmpty(
        {verificationCodeInputField.Get(), passwordInputField.Get(), passwordRetypeInputField.Get()}));
}

void AccountResetPasswordWithVerificationCode::OnClickOk() {
  auto password = passwordInputField ? passwordInputField->text() : std::string();
  int rule =
      PasswordCheck(password, passwordRetypeInputField ? passwordRetypeInputField->text() : std::string());
  // PasswordCheck answers -1 when both entries pass; another number picks the message, and nothing
  // is sent.
  if (rule != -1) return ShowBox(GetErrorMessage(rule));
  auto user = DataMessenger().Data();
  auto code = verificationCodeInputField ? verificationCodeInputField->text() : std::string();
  // On success the account layer leaves the scene; a refusal has shown its box.
  BehindOverlay([user, password, code] {
    // User, password and code are captured as copies, so the request needs nothing from the page.
    AccountManager::SendVerificationCodeToResetPassword(user, password, IsValidEmail(user), code, nullptr);
  });
}

void AccountResetPasswordWithVerificationCode::OnClickResend() {
  auto user = DataMessenger().Data();
  BehindOverlay([user] {
    AccountManager::ResetPassword(user, IsValidEmail(user), [user](bool, ErrCode code) {
      // A failed resend ends here, without the success box.
      if (code != ErrCode::NONE) return;
      ShowBox(IsValidEmail(user) ? "COMMON_SUCCESS_SENT_VERIFY_CODE_EMAIL"
                                 : "COMMON_SUCCESS_SENT_VERIFY_CODE_MOBILE");
    });
  });
}

}  // namespace Common
