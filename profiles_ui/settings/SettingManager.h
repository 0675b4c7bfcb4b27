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

class SettingManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> btnMyAccount, btnUserProfiles, btnOption, parentBg;
  Engine::Ref<Engine::Text> accountText, profileText;
  Engine::Ref<Engine::Button> supportLink;
  // The constant whose text is the support page's address.
  std::string supportLinkKey = "support_link";
  Engine::Ref<Engine::GameObject> titleText[2];

  // The account entry's text for that e-mail: whole up to 20 characters, else cut with "...".
  static std::string AccountText(const std::string& email);
  // The support page's address from the constant's text: trimmed, and only an https address.
  static std::optional<std::string> SupportAddress(const std::string& text);
  void ClickSupprotLinkBtn();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace ProfilesUi
