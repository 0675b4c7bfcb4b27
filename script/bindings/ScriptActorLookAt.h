#pragma once
// Turns its object smoothly towards a target: a look point follows the target with a critically
// damped step, and the object faces the look point (only within the XY plane when asked).
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VeskScript {

class ScriptActorLookAt final : public Engine::MonoBehaviour {
 public:
  static constexpr const char* MenuPath = "VeskScript/Actor Look At";
  static constexpr const char* TargetTooltip = "The look at target.";
  static constexpr const char* RotationTimeTooltip = "The rotation time. How long it takes to rotate to desired rotation.";
  static constexpr const char* RotateXYTooltip = "If the actor only rotates in the XY plane.";

  // Stored.
  Engine::Ref<Engine::Transform> target;
  float rotationTime = 0.2f;
  bool rotateXY = false;

  float RotationTime() const { return rotationTime; }
  void SetRotationTime(float time) { rotationTime = time; }
  bool RotateXY() const { return rotateXY; }
  void SetRotateXY(bool xy) { rotateXY = xy; }
  void SetTarget(Engine::Transform* newTarget);
  Engine::Vector3 LookPoint() const { return lookPoint_; }
  Engine::Vector3 LookVelocity() const { return lookVel_; }

 protected:
  void Update() override;

 private:
  Engine::Vector3 lookPoint_ = Engine::Vector3::zero();
  Engine::Vector3 lookVel_ = Engine::Vector3::zero();
};

}  // namespace VeskScript
