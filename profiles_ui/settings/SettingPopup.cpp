/*
 * Turns a press on a settings button into a scene change through AppNavigator. Awake settles once
 * whether the button opens a page or goes back, and which scene belongs to its level;
 * OnOffSettings acts on that at each press. The static hooks belong to no single button: through
 * them other code can delay the going back or hear when the gate opens and closes.
 */
#include "profiles_ui/settings/SettingPopup.h"

#include "appbase/navigation/AppNavigator.h"
#include "content/bundles/AssetbundleDownloadQueue.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "web/WebRequestManager.h"

namespace ProfilesUi {

namespace {

void Open(SceneLevel level) {
  if (auto* root = AppNavigator::Instance()) root->NextSceneChange(level, nullptr);
}

void Back() {
  if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange(nullptr);
}

}  // namespace

void SettingPopup::Awake() {
  Engine::Ref<SettingPopup> self(this);
  if (auto* button = gameObject()->GetComponent<Engine::Button>())
    button->onClick.AddListener([self] {
      if (self) self->OnOffSettings();
    });
  // The object's name overrides the configured level, so this has to come before the level is
  // resolved below.
  if (gameObject()->name() == "KidsInfo_btn")
    settingLevel = SettingLevel::Settings_VAZKidsInformation_renewal;
  if (settingLevel == SettingLevel::Go_To_Before_Scene) {
    isOpenButton = false;
    return;
  }
  // The two enums are matched by name, so their numbers need not agree. A level without a namesake
  // is logged and leaves hasScene false, and a press then opens nothing.
  auto parsed = Engine::EnumParse<SceneLevel>(Engine::EnumName(settingLevel));
  hasScene = parsed.has_value();
  if (parsed)
    sceneLevel = *parsed;
  else
    Debug::LogError(Engine::Format("Need to add [ {0} ] in SceneLevel Enum of AppManager Script",
                                   Engine::EnumName(settingLevel)));
}

void SettingPopup::OnOffSettings() {
  if (settingLevel == SettingLevel::Account && !WebRequestManager::IsNetwork()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("DNS_FAILURE"), [] {});
    return;
  }
  if (blockAllButtonPanel) blockAllButtonPanel->SetActive(true);
  if (!isOpenButton) {
    auto active = Engine::SceneManager::GetActiveScene().name();
    // The hook receives Back as a continuation and decides if and when to run it. Without a hook,
    // or in another scene, the page is left at once.
    if (*backButtonClickedAtSettings && active == "Settings") return (*backButtonClickedAtSettings)(Back);
    if (*backButtonClickedAtOptions && active == "Settings_Options")
      return (*backButtonClickedAtOptions)(Back);
    return Back();
  }
  if (!hasScene) return;
  if (settingLevel == SettingLevel::Settings_TermsOfService) {
    // Stored before the scene change, so the terms page finds the value when it opens.
    ConfigPlayerPrefs::setInt(CONFIGIDX::TERMS_TYPE, termsType);
    return Open(sceneLevel);
  }
  if (settingLevel == SettingLevel::Settings) return ShowKidsLock();
  Open(sceneLevel);
}

void SettingPopup::ShowKidsLock() { OpenBehindGate(sceneLevel); }

void SettingPopup::OpenSettingsMenu() { OpenBehindGate(SceneLevel::Settings); }

// The hook hears true before the gate and false once it is answered, passed or not; the scene
// opens only after a pass. The callback captures just the level, so it does not depend on a button
// that still exists.
void SettingPopup::OpenBehindGate(SceneLevel level) {
  if (*settingOnOffclick) (*settingOnOffclick)(true);
  auto& queue = AssetBundleManager::AssetbundleDownloadQueue::Instance();
  // Running downloads stop as soon as the gate is asked for, not only once it is passed.
  if (queue.IsDownloading()) queue.AllStopDownload();
  KidLockPopup::ShowKidsLockPopup([level](bool passed) {
    if (*settingOnOffclick) (*settingOnOffclick)(false);
    if (!passed) return;
    if (*onSettingPopup) (*onSettingPopup)();
    Open(level);
  });
}

}  // namespace ProfilesUi
