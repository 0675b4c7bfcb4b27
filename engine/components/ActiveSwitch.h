#pragma once
// Turns a registered group of objects and components on and off together.
#include <optional>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

VESK_ENUM(DynamicType, int, GAMEOBJECT = 0, ANIMATOR = 1, PARTICLE_SYSTEM = 2, UI_TEXT = 3)

class ActiveSwitch : public Engine::MonoBehaviour {
 public:
  struct DynamicObject {
    Engine::Ref<Engine::GameObject> obj;
    DynamicType type = DynamicType::GAMEOBJECT;
    // By type: the object, its animator, its particle system's object or its text.
    void Switch(bool on) const;
  };

  bool turnOffOnAwake = false;
  // May be missing.
  std::optional<std::vector<DynamicObject>> objects;

  void AddObject(Engine::GameObject* obj, DynamicType type);
  void TurnOnAll();
  void TurnOffAll();

 protected:
  void Awake() override;
};
