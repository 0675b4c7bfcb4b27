/*
 * Takes the new address, checks its format and asks the service to send a code, then moves on to
 * the code page with that address.
 */
#include "accounts/pages/AccountChangeEmail.h"

#include "accounts/pages/AccountChangeEmailWithVerificationCode.h"
#include "accounts/service/AccountManager.h"

namespace Common {

void AccountChangeEmail::OnCreate() {
  TitleId("BUTTON_CHANGE_EMAIL");
  if (newEmailInputField)
    newEmailInputField->onValueChanged.AddListener([this](const std::string&) { FieldCheck(); });
  if (sendVerificationCodeButton)
    sendVerificationCodeButton->onClick.AddListener([this] { OnClickSendCode(); });
}

// Clears the last entry on each showing, then rechecks the fields so that the button matches the
// empty input.
void AccountChangeEmail::OnShow() {
  if (newEmailInputField) newEmailInputField->SetText("");
  if (emailText) emailText->SetText(DataMessenger().Data());
  FieldCheck();
}

void AccountChangeEmail::FieldCheck() {
  if (sendVerificationCodeButton)
    sendVerificationCodeButton->SetInteractable(IsInputFieldsNotEmpty({newEmailInputField.Get()}));
}

void AccountChangeEmail::OnClickSendCode() {
  auto address = newEmailInputField ? newEmailInputField->text() : std::string();
  // The button needs only non-empty input, so the format is checked here, before any request.
  if (!IsValidEmail(address)) return ShowBox("COMMON_POPUP_INVALID_EMAIL_FORMAT");
  Engine::Ref<AccountChangeEmail> self(this);
  BehindOverlay([self, address] {
    AccountManager::ChangeEmail(address, [self, address](bool, ErrCode code) {
      // The page may be gone when the answer arrives, hence the reference test; on an error code
      // the page stays.
      if (code == ErrCode::NONE && self)
        self->PageManager()->SwitchTo<AccountChangeEmailWithVerificationCode>(self.Get(), address);
    });
  });
}

}  // namespace Common
