#pragma once
// A navigation button of the settings pages: it opens its page through the root object's scene
// stack (the settings menu itself behind the parental gate), or goes back; pages may hold back
// the going back (the settings menu and the options page each have a hook).
#include <functional>

#include "appbase/scenes/SceneLevel.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"

namespace ProfilesUi {

VESK_ENUM(SettingLevel, int, Settings = 0, Account = 1, Settings_KidsInformation = 2, Settings_Options = 3,
          Settings_TermsOfService = 4, Settings_About = 5, Settings_OpenSource = 6, Go_To_Before_Scene = 7,
          Settings_VAZKidsInformation_renewal = 8)

class SettingPopup : public Engine::MonoBehaviour {
 public:
  bool isOpenButton = true;
  SettingLevel settingLevel = SettingLevel::Settings;
  Engine::Ref<Engine::GameObject> blockAllButtonPanel;
  int termsType = -1;
  SceneLevel sceneLevel = SceneLevel::Settings;
  bool hasScene = false;

  static inline Engine::PerWorld<std::function<void()>> onSettingPopup;
  static inline Engine::PerWorld<std::function<void(bool)>> settingOnOffclick;
  static inline Engine::PerWorld<std::function<void(std::function<void()>)>> backButtonClickedAtSettings;
  static inline Engine::PerWorld<std::function<void(std::function<void()>)>> backButtonClickedAtOptions;

  void OnOffSettings();
  void ShowKidsLock();
  // The settings menu opened from a home scene, as its navigation button opens it.
  static void OpenSettingsMenu();

 protected:
  void Awake() override;
  static void OpenBehindGate(SceneLevel level);
  void OnDestroy() override { *backButtonClickedAtOptions = nullptr; }
};

}  // namespace ProfilesUi
