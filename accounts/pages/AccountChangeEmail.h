#pragma once
// The first step of an e-mail change (legacy accounts): the new address, to which the service
// sends a code.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountChangeEmail : public AccountPage {
 public:
  Engine::Ref<Engine::Text> emailText;
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::InputField> newEmailInputField;
  Engine::Ref<Engine::Button> sendVerificationCodeButton;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnClickSendCode();
};

}  // namespace Common
