#pragma once
// The shared popups of the settings: the Wi-Fi message box (mobile data is not allowed, open the
// options), the content-server picker of the start-up, and the profile synchronisation's checking
// popup. Each is an additive scene whose static show stores its arguments before the scene loads.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class WifiMessageBoxPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "WifiMessagePopupScene";
  static inline Engine::PerWorld<std::function<void()>> onClickOption, onClickClose;
  static inline Engine::PerWorld<std::string> message;

  Engine::Ref<Engine::Text> title;
  std::string titleMessageKey = "NOUSEWIFI";

  static void Show(std::function<void()> option, std::function<void()> close);
  static void Show(std::string text, std::function<void()> option, std::function<void()> close);
  void Hide();
  void OnClickOptionButton();
  void OnClickCloseButton();

  static void BuildScene(Engine::Scene scene);
  // Registers the scene and makes it the question of the lesson flow, the root and the video player.
  static void RegisterScene();

 protected:
  void Start() override;
};

class CdnPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "CdnPopupScene";
  // Kept as a named part of the module's surface; nothing in the app uses it yet.
  struct CDN_DATA {
    std::string name;
  };

  static inline Engine::PerWorld<Engine::Ref<CdnPopup>> instance;
  static inline Engine::PerWorld<std::vector<std::string>> dropdownItemList;
  static inline Engine::PerWorld<std::function<void()>> OnConfirm, OnCancel;

  Engine::Ref<Engine::Dropdown> dropdown;
  Engine::Ref<Engine::Button> ConfirmButton, CancelButton;
  Engine::Ref<Engine::Text> Textbox;
  std::string selectItem;

  // "s3" first, then by ascending name.
  static std::vector<std::string> Ordered(std::vector<std::string> names);
  static void ShowMessageBox(std::vector<std::string> names, std::function<void()> confirm,
                             std::function<void()> cancel);
  static bool IsShowing() { return static_cast<bool>(*instance); }
  void Hide(std::function<void()> completion);
  void OnClickConfirm();
  void OnClickCancel();
  void OnValueChanged(int index);

  static void BuildScene(Engine::Scene scene);
  // Registers the scene and makes it the message client's server picker.
  static void RegisterScene();

 protected:
  void Start() override;
  void OnDestroy() override;
};

class ProfileSyncCheckingPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "ProfileSyncCheckingPopupScene";
  static constexpr float kCancelDelay = 5;
  static inline Engine::PerWorld<std::function<void()>> onLoadedAction;

  Engine::Ref<Engine::Button> cancelButton;

  static void Show(std::function<void()> onLoaded);
  static void Hide();
  static void CallOnLoadedAction();
  void OnClickCancel();

  static void BuildScene(Engine::Scene scene);
  static void RegisterScene();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine ShowCancelLater();
};

}  // namespace ProfilesUi
