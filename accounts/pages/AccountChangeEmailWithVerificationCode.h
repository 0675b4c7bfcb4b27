#pragma once
// The second step of an e-mail change: the code sent to the new address.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountChangeEmailWithVerificationCode : public AccountPage {
 public:
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> emailText;
  Engine::Ref<Engine::InputField> verificationCodeInputField;
  Engine::Ref<Engine::Button> okButton;
  Engine::Ref<Engine::Button> resendVerificationCodebutton;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnClickOk();
  void OnClickResend();
};

}  // namespace Common
