#pragma once
// The settings menu: the account entry (the account's e-mail, cut after 20 characters, or
// "sign in"), the profiles entry (the current child's name), the options entry and the support
// link. Entries switched off for the edition are hidden and the menu shrinks by their height.
#include <optional>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

// The account entry's text: the account's e-mail, or "sign in" without an account.
class AccountInfoInSettings : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> text;

  // The text for that e-mail: whole up to 20 characters, else cut with "...".
  static std::string AccountText(const std::string& email);
  void RenewalAccountInfo();

 protected:
  void Awake() override;
};

// The profiles entry: the current child's name; without an account a press only says so.
class UserProfilesInSettings : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> text;

  void RenewalUserProfiles();

 protected:
  void Start() override;
};

// The support-link entry: opens the page named by a master-data constant.
class SupportLink : public Engine::MonoBehaviour {
 public:
  // The constant whose text is the support page's address; empty opens nothing.
  std::string key;

  // The support page's address from the constant's text: trimmed, and only an https address.
  static std::optional<std::string> SupportAddress(const std::string& text);
  void ClickSupprotLinkBtn();

 protected:
  void Awake() override;
};

class SettingManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> btnMyAccount, btnUserProfiles, btnOption, parentBg;
  Engine::Ref<SupportLink> supportLink;
  Engine::Ref<Engine::GameObject> titleText[2];

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace ProfilesUi
