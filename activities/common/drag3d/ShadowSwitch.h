#pragma once
// Hides the pressed character's shadow while it is held; shows it again on a release over nothing,
// or on every release with `turnOnShadowWhenHit`. Each switch of the scene acts on the character of
// whichever handler fired.
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbers {

class ShadowSwitch : public Engine::MonoBehaviour {
 public:
  bool turnOnShadowWhenHit = false;

  void Initialize(bool onWhenHit) { turnOnShadowWhenHit = onWhenHit; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int pressToken_ = 0;
  int releaseToken_ = 0;
};

}  // namespace ZentriExerciseNumbers
