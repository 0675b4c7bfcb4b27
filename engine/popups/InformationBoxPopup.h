#pragma once
// The information box (scene "InformationPopupScene"): a localized text and an exit button that
// hides it. No callback; a new box replaces the one showing.
#include <string>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class InformationBoxPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "InformationPopupScene";

  static Engine::PerWorld<std::string> message;
  static Engine::PerWorld<Engine::Ref<InformationBoxPopup>> instance;

  // `messageKey` is a UI text key.
  static void ShowMessageBox(std::string_view messageKey);
  static bool IsShowing() { return static_cast<bool>(*instance); }

  Engine::Ref<Engine::Text> messageText;
  Engine::Ref<Engine::RectTransform> panel;
  Engine::Ref<Engine::Button> ExitButton;
  int textLength = 30;

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;

 private:
  void Hide();
};
