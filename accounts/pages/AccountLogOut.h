#pragma once
// The account pages of a signed-in user: who is signed in, log-out and the password change.
// `AccountLogOut` (the maker's video apps) also shows an icon for a phone or an e-mail account;
// `AccountLogOutVaz` (every other app) does not.
#include <array>
#include <memory>

#include "accounts/pages/AccountPage.h"
#include "platform/ui/Image.h"

namespace Common {

class AccountLogOutPage : public AccountPage {
 public:
  Engine::Ref<Engine::Text> userText;
  Engine::Ref<Engine::Button> logOutButton;
  Engine::Ref<Engine::Button> changePasswordButton;

  void OnCreate() override;
  void OnShow() override;
  // Asks "POPUP_TRY_LOGOUT"; yes signs out.
  void LogOut();
};

class AccountLogOut : public AccountLogOutPage {
 public:
  Engine::Ref<Engine::Image> iconImage;
  // 0 a phone account, 1 an e-mail account.
  std::array<std::shared_ptr<Engine::Sprite>, 2> iconSprites;

  void OnShow() override;
};

class AccountLogOutVaz : public AccountLogOutPage {};

}  // namespace Common
