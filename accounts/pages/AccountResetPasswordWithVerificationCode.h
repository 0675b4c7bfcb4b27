#pragma once
// The second step of the password reset: the code and the new password, twice.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountResetPasswordWithVerificationCode : public AccountPage {
 public:
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> userText;
  Engine::Ref<Engine::InputField> verificationCodeInputField;
  Engine::Ref<Engine::InputField> passwordInputField;
  Engine::Ref<Engine::InputField> passwordRetypeInputField;
  Engine::Ref<Engine::Button> okButton;
  Engine::Ref<Engine::Button> resendVerificationCodeButton;
  AppLogos logos;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnClickOk();
  void OnClickResend();
};

}  // namespace Common
