#pragma once
// Keeps a flat picture facing the camera whatever way its character turns: a turned picture would
// be drawn edge-on (a sliver) or mirrored.
#include "platform/scene/GameObject.h"

namespace ZentriExerciseNumbers {

class FacingCamera : public Engine::MonoBehaviour {
 public:
  void LateUpdate() override;
};

}  // namespace ZentriExerciseNumbers
