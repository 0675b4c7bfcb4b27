/*
 * Fills in the settings menu and reacts to its presses. SettingManager hides the entries switched
 * off for the edition and picks the title, while the account, profile and support components look
 * after their own text or button. The account and profile entries both ask AccountManager whether
 * there is an account: one chooses its text by it, the other what a press does. The support entry
 * looks its address up at the press, not before.
 */
#include "profiles_ui/settings/SettingManager.h"

#include "accounts/profiles/ProfileManager.h"
#include "accounts/service/AccountManager.h"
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

std::string AccountInfoInSettings::AccountText(const std::string& email) {
  // Counted in characters through Utf8, not in bytes, so a multi-byte character is not cut apart.
  // A text of 20 comes back whole; one of 21 becomes its first 20 plus the dots.
  if (Engine::Utf8::Length(email) < 21) return email;
  return Engine::Utf8::Substring(email, 0, 20) + "...";
}

void AccountInfoInSettings::Awake() { RenewalAccountInfo(); }

void AccountInfoInSettings::RenewalAccountInfo() {
  if (!text) return;
  text->SetText(Common::AccountManager::IsNullOrEmpty() ? CommonExtension::ToLocalizedText("SIGN_IN")
                                                        : AccountText(Common::AccountManager::Email()));
}

void UserProfilesInSettings::Start() { RenewalUserProfiles(); }

void UserProfilesInSettings::RenewalUserProfiles() {
  auto* store = ProfileManager::Instance();
  auto current = store ? store->CurrentProfile() : nullptr;
  if (text && current) text->SetText(current->name());
  if (!Common::AccountManager::IsNullOrEmpty()) return;
  if (auto* button = GetComponent<Engine::Button>()) {
    // The existing listeners go first, so that a press shows the message alone and a repeated
    // renewal does not stack a second box. Running from Start helps here: listeners added in an
    // Awake are already present.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([] {
      MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_NO_PROFILE_NOT_LOGIN"), [] {});
    });
  }
}

void SupportLink::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<SupportLink> self(this);
    button->onClick.AddListener([self] {
      if (self) self->ClickSupprotLinkBtn();
    });
  }
}

void SupportLink::ClickSupprotLinkBtn() {
  if (key.empty()) return;
  auto constant = Orvane::MasterTableConstantValue::GetInfo(key);
  if (!constant) return;
  // A constant without text becomes an empty string, which SupportAddress refuses, so it ends in
  // the same log entry as a malformed one.
  auto url = SupportAddress(constant->ConstantText.value_or(""));
  if (!url) {
    Debug::LogError("SupportLink: not an https address");
    return;
  }
  Engine::Application::OpenURL(*url);
}

std::optional<std::string> SupportLink::SupportAddress(const std::string& text) {
  // Trimming comes first, so blanks around the address do no harm while one inside it still
  // refuses it. The scheme alone is 8 characters long, hence a length of 8 or less means there is
  // no host.
  auto url = std::string(Engine::Strings::Trim(text));
  // Only a web page opens: an https address with a host, nothing else.
  if (url.rfind("https://", 0) != 0 || url.size() <= 8 || url.find_first_of(" \t\r\n") != std::string::npos)
    return std::nullopt;
  return url;
}

void SettingManager::Awake() {
  // Each hidden entry takes its own height off the background: at 400 high, hiding two entries of
  // 80 leaves 320 and then 240.
  auto hide = [this](Engine::RectTransform* entry, bool shown) {
    if (!entry || shown) return;
    entry->gameObject()->SetActive(false);
    if (parentBg)
      parentBg->SetSizeDelta({parentBg->sizeDelta().x, parentBg->sizeDelta().y - entry->sizeDelta().y});
  };
  hide(btnMyAccount.Get(), *CommonGlobalStateData::settings_Account);
  hide(btnUserProfiles.Get(), *CommonGlobalStateData::settings_UserProfile);
  if (supportLink)
    supportLink->gameObject()->SetActive(*CommonGlobalStateData::appIdentificationMid == "Launcher");
}

void SettingManager::Start() {
  // Both titles follow the same flag in opposite senses, so one is shown and the other hidden.
  if (titleText[0]) titleText[0]->SetActive(!*CommonGlobalStateData::isVazTile);
  if (titleText[1]) titleText[1]->SetActive(*CommonGlobalStateData::isVazTile);
}

}  // namespace ProfilesUi
