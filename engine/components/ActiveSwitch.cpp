#include "engine/components/ActiveSwitch.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Text.h"

void ActiveSwitch::DynamicObject::Switch(bool on) const {
  if (!obj) return;
  switch (type) {
    case DynamicType::GAMEOBJECT:
      obj->SetActive(on);
      break;
    case DynamicType::ANIMATOR:
      if (auto* animator = obj->GetComponent<Engine::Animator>()) animator->SetEnabled(on);
      break;
    case DynamicType::PARTICLE_SYSTEM:
      if (auto* particles = obj->GetComponent<Engine::ParticleSystem>())
        particles->gameObject()->SetActive(on);
      break;
    case DynamicType::UI_TEXT:
      if (auto* text = obj->GetComponent<Engine::Text>()) text->SetEnabled(on);
      break;
  }
}

void ActiveSwitch::Awake() {
  if (objects && turnOffOnAwake) TurnOffAll();
}

void ActiveSwitch::AddObject(Engine::GameObject* obj, DynamicType type) {
  if (!objects) objects.emplace();
  objects->push_back({obj, type});
}

void ActiveSwitch::TurnOnAll() {
  if (!objects) return;
  for (const auto& entry : *objects) entry.Switch(true);
}

void ActiveSwitch::TurnOffAll() {
  if (!objects) return;
  for (const auto& entry : *objects) entry.Switch(false);
}
