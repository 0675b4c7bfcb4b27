#pragma once
// Shows or hides its object once the character loader on the same object has built its model.
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbersDino {

class CharacterActivator : public Engine::MonoBehaviour {
 public:
  bool activateWhenLoaded = true;

 protected:
  void Awake() override;
};

}  // namespace ZentriExerciseNumbersDino
