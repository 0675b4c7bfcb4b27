#pragma once
// Stops sound channel `index` when its object is enabled (Enable) or disabled (Disable).
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"

class SelfStopSound : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(ActionType, int, Enable = 0, Disable = 1)

  ActionType actionType = ActionType::Enable;
  int index = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
