#pragma once
// The sign-up page: e-mail or phone number, the password twice, the Google or Apple button. The
// consent to the terms goes to the service first, then the sign-up, whose answer opens the
// verification page (by link for an address, by code for a phone number).
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountSignUp : public AccountPage {
 public:
  Engine::Ref<Engine::Text> descriptionText;
  UserInputTabs tabs;
  SingleSignOnButtons sso;
  Engine::Ref<Engine::InputField> passwordInputField;
  Engine::Ref<Engine::InputField> retypePasswordInputField;
  Engine::Ref<Engine::Button> createAccountButton;
  Engine::Ref<Engine::GameObject> footerEng, footerKor, footerViet, footerInd;
  Engine::Ref<Engine::RectTransform> center;

  void OnCreate() override;
  void OnShow() override;
  void FieldCheck() override;
  void OnClickCreateAccount();

 private:
  void SignUp(const std::string& user, const std::string& password, bool useEmail);
};

}  // namespace Common
