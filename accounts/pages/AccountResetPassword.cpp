#include "accounts/pages/AccountResetPassword.h"

#include "accounts/pages/AccountResetPasswordWithVerificationCode.h"
#include "accounts/pages/AccountSignUpWithLink.h"
#include "accounts/pages/AccountSignUpWithVerificationCode.h"
#include "accounts/service/AccountManager.h"
#include "engine/extensions/CommonExtension.h"

namespace Common {

namespace {
void Describe(Engine::Text* text, bool email) {
  if (text)
    text->SetText(CommonExtension::ToLocalizedText(email ? "COMMON_RESET_PASSWORD_INFO_EMAIL"
                                                         : "COMMON_RESET_PASSWORD_INFO_MOBILE"));
}
}  // namespace

void AccountResetPassword::OnCreate() {
  TitleId("RESET_PASSWORD");
  logos.Show();
  Describe(descriptionText, true);
  tabs.Wire(
      [this](bool isEmail) {
        Describe(descriptionText, isEmail);
        FieldCheck();
      },
      [this] { FieldCheck(); });
  if (sendVerificationCodeButton)
    sendVerificationCodeButton->onClick.AddListener([this] { OnClickSendCode(); });
}

void AccountResetPassword::OnShow() {
  tabs.Clear();
  if (tabs.emailToggle) tabs.emailToggle->SetIsOnWithoutNotify(true);
  tabs.Show(true);
  Describe(descriptionText, true);
  FieldCheck();
}

void AccountResetPassword::FieldCheck() {
  if (sendVerificationCodeButton)
    sendVerificationCodeButton->SetInteractable(IsInputFieldsNotEmpty({tabs.CurrentInput()}));
}

void AccountResetPassword::OnClickSendCode() {
  if (!tabs.CheckUserText()) return;
  auto user = tabs.UserText();
  bool useEmail = tabs.IsEmail();
  Engine::Ref<AccountResetPassword> self(this);
  BehindOverlay([self, user, useEmail] {
    AccountManager::ResetPassword(user, useEmail, [self, user, useEmail](bool, ErrCode code) {
      if (!self) return;
      auto* manager = self->PageManager();
      if (code == ErrCode::NONE) {
        manager->SwitchTo<AccountResetPasswordWithVerificationCode>(self.Get(), user);
      } else if (IsUnfinishedSignUp(code)) {
        if (useEmail)
          manager->SwitchTo<AccountSignUpWithLink>(self.Get(), user);
        else
          manager->SwitchTo<AccountSignUpWithVerificationCode>(self.Get(), user);
      }
    });
  });
}

}  // namespace Common
