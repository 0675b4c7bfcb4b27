#pragma once
// The verification by code: the user types the code the service sent; an accepted code (or one
// already verified) signs the new user in.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountSignUpWithVerificationCode : public AccountPage {
 public:
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> userText;
  Engine::Ref<Engine::InputField> verificationCodeInputField;
  Engine::Ref<Engine::Button> resendButton;
  Engine::Ref<Engine::Button> okButton;
  AppLogos logos;
  std::string accountId;
  std::string user;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnResendClick(bool withSuccessMessage);
  void OnClickOk();
  // The account id when known, else the user.
  std::string SendData() const { return !accountId.empty() ? accountId : user; }
};

}  // namespace Common
