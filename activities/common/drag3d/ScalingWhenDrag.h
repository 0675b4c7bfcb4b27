#pragma once
// A short punch of the object's scale when its own drag handler is pressed; games also call
// Scaling as an idle prompt.
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbers {

class DragHandler;

class ScalingWhenDrag : public Engine::MonoBehaviour {
 public:
  float power = 0.4f;
  float time = 0.5f;
  Engine::Vector3 originLocalScale;

  void Initialize(float newPower, float newTime) {
    power = newPower;
    time = newTime;
  }
  // The scale swings out by up to `power` and is back where it started after `time` seconds.
  void Scaling();
  // Every tween of the object stops and the scale is the stored one again.
  void ResetScale();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int pressToken_ = 0;
};

}  // namespace ZentriExerciseNumbers
