#pragma once
// The verification by link: the service mailed a link; the user confirms and the app checks,
// then signs the new user in.
#include "accounts/pages/AccountPage.h"

namespace Common {

class AccountSignUpWithLink : public AccountPage {
 public:
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> userText;
  Engine::Ref<Engine::Button> resendButton;
  Engine::Ref<Engine::Button> okButton;
  AppLogos logos;
  std::string accountId;

  void OnCreate() override;
  void OnShow() override;
  void OnResendClick(bool withSuccessMessage);
  // The account id when known, else the user.
  std::string SendData() const;
};

}  // namespace Common
