#pragma once
// The sign-in page: e-mail or phone number with password, the Google or Apple button, and the
// links to the sign-up and the password reset. An unfinished sign-up opens its verification page.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountLogIn : public AccountPage {
 public:
  UserInputTabs tabs;
  SingleSignOnButtons sso;
  Engine::Ref<Engine::InputField> passwordInputField;
  Engine::Ref<Engine::Button> forgotPasswordButton;
  Engine::Ref<Engine::Button> logInButton;
  Engine::Ref<Engine::Button> createAccountButton;
  Engine::Ref<Engine::Toggle> rememberMeToggle;
  Engine::Ref<Engine::RectTransform> center;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnClickLogIn();
};

}  // namespace Common
