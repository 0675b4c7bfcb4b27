#include "profiles_ui/settings/SettingManager.h"

#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
#include "appbase/state/AppEdition.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/tables/AppTables.h"
#include "platform/device/Application.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/settings/SettingPopup.h"

namespace ProfilesUi {

std::string SettingManager::AccountText(const std::string& email) {
  if (Engine::Utf8::Length(email) < 21) return email;
  return Engine::Utf8::Substring(email, 0, 20) + "...";
}

void SettingManager::Awake() {
  if (accountText)
    accountText->SetText(Common::AccountManager::IsNullOrEmpty()
                             ? CommonExtension::ToLocalizedText("SIGN_IN")
                             : AccountText(Common::AccountManager::Email()));
  auto hide = [this](Engine::RectTransform* entry, bool shown) {
    if (!entry || shown) return;
    entry->gameObject()->SetActive(false);
    if (parentBg)
      parentBg->SetSizeDelta({parentBg->sizeDelta().x, parentBg->sizeDelta().y - entry->sizeDelta().y});
  };
  hide(btnMyAccount.Get(), *AppEdition::settings_Account);
  hide(btnUserProfiles.Get(), *AppEdition::settings_UserProfile);
  if (supportLink) {
    supportLink->gameObject()->SetActive(*CommonGlobalStateData::appIdentificationMid == "Launcher");
    Engine::Ref<SettingManager> self(this);
    supportLink->onClick.AddListener([self] {
      if (self) self->ClickSupprotLinkBtn();
    });
  }
}

void SettingManager::Start() {
  auto* store = ProfileManager::Instance();
  auto current = store ? store->CurrentProfile() : nullptr;
  if (profileText && current) profileText->SetText(current->name());
  if (Common::AccountManager::IsNullOrEmpty() && btnUserProfiles)
    if (auto* button = btnUserProfiles->gameObject()->GetComponent<Engine::Button>()) {
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([] {
        MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_NO_PROFILE_NOT_LOGIN"),
                                        [] {});
      });
    }
  if (titleText[0]) titleText[0]->SetActive(!*AppEdition::isVazTile);
  if (titleText[1]) titleText[1]->SetActive(*AppEdition::isVazTile);
}

void SettingManager::ClickSupprotLinkBtn() {
  if (supportLinkKey.empty()) return;
  auto constant = Orvane::MasterTableConstantValue::GetInfo(supportLinkKey);
  if (!constant) return;
  auto url = SupportAddress(constant->ConstantText.value_or(""));
  if (!url) {
    Debug::LogError("SupportLink: not an https address");
    return;
  }
  Engine::Application::OpenURL(*url);
}

std::optional<std::string> SettingManager::SupportAddress(const std::string& text) {
  auto url = std::string(Engine::Strings::Trim(text));
  // Only a web page opens: an https address with a host, nothing else.
  if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.find_first_of(" \t\r\n") != std::string::npos)
    return std::nullopt;
  return url;
}

}  // namespace ProfilesUi
