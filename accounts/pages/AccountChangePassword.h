#pragma once
// The password change of a signed-in user: the current password and the new one, twice.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountChangePassword : public AccountPage {
 public:
  Engine::Ref<Engine::InputField> currentPasswordInputField;
  Engine::Ref<Engine::InputField> newPasswordInputField;
  Engine::Ref<Engine::InputField> retypePasswordInputField;
  Engine::Ref<Engine::Button> okButton;
  AppLogos logos;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnClickOk();
};

}  // namespace Common
