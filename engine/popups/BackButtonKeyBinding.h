#pragma once
// Binds the phone's back key (Escape) to a button among the object's children. Bindings share
// one stack: the back key clicks only the most recently enabled binding's button, at most once
// until that binding is enabled again.
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

class BackButtonKeyBinding : public Engine::MonoBehaviour {
 public:
  // Shared by every binding (top last).
  static Engine::PerWorld<std::vector<Engine::Ref<Engine::Button>>> backButtonStack;

  Engine::Ref<Engine::Button> button;
  bool once = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};
