#pragma once
// The kittens game's back button: its first press stops every sound, closes the unit and goes
// back; the button then takes no more presses.
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbersKittensMittens {

class NumberKsMsBackButton : public Engine::MonoBehaviour {
 public:
  void OnClick();

 protected:
  void Awake() override;
};

}  // namespace ZentriExerciseNumbersKittensMittens
