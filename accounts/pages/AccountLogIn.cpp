#include "accounts/pages/AccountLogIn.h"

#include "accounts/pages/AccountResetPassword.h"
#include "accounts/pages/AccountSignUp.h"
#include "accounts/pages/AccountSignUpWithLink.h"
#include "accounts/pages/AccountSignUpWithVerificationCode.h"
#include "accounts/service/AccountManager.h"
#include "appbase/navigation/AppNavigator.h"

namespace Common {

void AccountLogIn::OnCreate() {
  TitleId("COMMON_ACCOUNT_TITLE ");
  tabs.Wire(
      [this](bool) {
        if (passwordInputField) passwordInputField->SetText("");
        FieldCheck();
      },
      [this] { FieldCheck(); });
  if (passwordInputField)
    passwordInputField->onValueChanged.AddListener([this](const std::string&) { FieldCheck(); });
  sso.Setup();
  if (logInButton) logInButton->onClick.AddListener([this] { OnClickLogIn(); });
  if (createAccountButton)
    createAccountButton->onClick.AddListener([this] { PageManager()->SwitchTo<AccountSignUp>(this, ""); });
  if (forgotPasswordButton)
    forgotPasswordButton->onClick.AddListener(
        [this] { PageManager()->SwitchTo<AccountResetPassword>(this, ""); });
  if (rememberMeToggle) rememberMeToggle->gameObject()->SetActive(AccountManager::AccType() == 3);
  if (center && AppNavigator::IsVideoApps()) center->SetLocalPosition({0, 0, 0});
}

void AccountLogIn::OnShow() {
  tabs.Clear();
  // After a password reset the address is kept.
  if (auto kept = AccountManager::TakeKeptUser(); !kept.empty() && tabs.emailInputField)
    tabs.emailInputField->SetText(kept);
  if (passwordInputField) passwordInputField->SetText("");
  if (tabs.emailToggle) tabs.emailToggle->SetIsOnWithoutNotify(true);
  tabs.Show(true);
  FieldCheck();
}

void AccountLogIn::FieldCheck() {
  if (logInButton)
    logInButton->SetInteractable(IsInputFieldsNotEmpty({tabs.CurrentInput(), passwordInputField.Get()}));
}

void AccountLogIn::OnClickLogIn() {
  if (!tabs.CheckUserText()) return;
  auto user = tabs.UserText();
  auto password = passwordInputField ? passwordInputField->text() : std::string();
  bool useEmail = tabs.IsEmail();
  Engine::Ref<AccountLogIn> self(this);
  BehindOverlay([self, user, password, useEmail] {
    AccountManager::LogIn(
        user, password, useEmail, [self, user, password, useEmail](ErrCode code, const std::string& passing) {
          if (code == ErrCode::NONE) {
            if (auto& onLogIn = *AccountPageManager::OnLogIn) onLogIn();
            return;
          }
          if (!IsUnfinishedSignUp(code) || !self) return;
          // The verification page resends and signs in with the pending user: the one typed here.
          AccountManager::userInfo().SetUserData(user, password, useEmail);
          if (useEmail)
            self->PageManager()->SwitchTo<AccountSignUpWithLink>(self.Get(), passing);
          else
            self->PageManager()->SwitchTo<AccountSignUpWithVerificationCode>(self.Get(), passing);
        });
  });
}

}  // namespace Common
