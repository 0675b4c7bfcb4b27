#pragma once
// The loading overlay (scene "LoadingPopupScene"), shown around server calls and downloads. Any
// number of shows is closed by one hide; a show while the overlay is up calls its callback at
// once; a hide before the overlay is up closes it as soon as it is. Its cancel button appears after 5 seconds and stops the app manager's routines.
#include <functional>
#include <string>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

class LoadingPopup : public Engine::MonoBehaviour {
 public:
  static Engine::PerWorld<std::function<void()>> onLoadedAction;
  static const std::string sceneName;

  static void Show(std::function<void()> onLoaded);
  static void Hide();
  // False from the moment an overlay is enabled until the next scene unloads (any scene).
  static bool IsUnloaded() { return *isUnloaded_; }

  Engine::Ref<Engine::Button> cancelButton;

  static void BuildScene(Engine::Scene scene);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Cancel();
  static Engine::PerWorld<bool> isUnloaded_;
  static Engine::PerWorld<int> unloadedHandler_;
  // A show asked for the scene and the overlay has not started yet.
  static Engine::PerWorld<bool> loadPending_;
  // A hide came while the overlay was on its way: it closes as soon as it is up.
  static Engine::PerWorld<bool> hideWhenUp_;
};
