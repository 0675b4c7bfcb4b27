#pragma once
// The input box (scene "InputPopupScene"): a single-line input field with yes and no buttons.
// Nothing in the app opens it at present. Yes hides the box and tells the yes callback whether
// the app's identification is "Ombrans"; no hides it and calls the no callback.
#include <functional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

class InputPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "InputPopupScene";

  static Engine::PerWorld<std::function<void(bool)>> onClickYes;
  static Engine::PerWorld<std::function<void()>> onClickNo;

  static void Show(std::function<void(bool)> clickYes, std::function<void()> clickNo);

  void OnClickYesButton();
  void OnClickNoButton();

  Engine::Ref<Engine::InputField> inputText;

  static void BuildScene(Engine::Scene scene);

 private:
  void Hide();
};

// Data of a scene's input fields: the fields, a button, the current field and whether the button
// may be pressed. No behaviour of its own.
// Kept as a named part of the module's surface; nothing in the app uses it yet.
class InputFieldTab : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::InputField>> fields;
  Engine::Ref<Engine::Button> button;
  int current = 0;
  bool canClick = true;
};
