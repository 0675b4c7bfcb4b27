#include "engine/popups/BackButtonKeyBinding.h"

#include "engine/debug/Debug.h"
#include "platform/input/Input.h"

Engine::PerWorld<std::vector<Engine::Ref<Engine::Button>>> BackButtonKeyBinding::backButtonStack;

void BackButtonKeyBinding::Awake() { button = GetComponentInChildren<Engine::Button>(true); }

void BackButtonKeyBinding::OnEnable() {
  once = false;
  Debug::LogFormat("Push button name : {0}", button ? button->name() : std::string());
  backButtonStack->push_back(button);
}

void BackButtonKeyBinding::OnDisable() {
  if (backButtonStack->empty()) return;
  auto top = backButtonStack->back();
  backButtonStack->pop_back();
  if (top) Debug::LogFormat("Pop button name : {0}", top->name());
}

void BackButtonKeyBinding::LateUpdate() {
  if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape) || backButtonStack->empty()) return;
  if (once || !button || backButtonStack->back() != button) return;
  once = true;
  button->onClick.Invoke();
}
