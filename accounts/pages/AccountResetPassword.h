#pragma once
// The first step of the password reset: the address or number to which the service sends a code.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountResetPassword : public AccountPage {
 public:
  UserInputTabs tabs;
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Button> sendVerificationCodeButton;
  AppLogos logos;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnClickSendCode();
};

}  // namespace Common
