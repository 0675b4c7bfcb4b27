#pragma once
// The Bluetooth prompt (scene "BluetoothPopup"): calls its load callback when it starts; its no
// button closes it and calls the no callback. Nothing in the app opens it at present.
#include <functional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

class BluetoothPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "BluetoothPopup";

  static Engine::PerWorld<std::function<void()>> onLoad;
  static Engine::PerWorld<std::function<void()>> onClickNo;

  static void Show(std::function<void()> onLoad, std::function<void()> onClickNo);
  static void Hide();
  void OnClickNoButton();

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;
};
