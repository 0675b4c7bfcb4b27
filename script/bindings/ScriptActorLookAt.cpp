/*
 * Eases a stored look point towards the target on each update and turns the object to face it;
 * setting a target first moves that point straight ahead, so the turn starts from the current
 * facing.
 */
#include "script/bindings/ScriptActorLookAt.h"

#include "platform/scene/Runtime.h"

namespace VeskScript {

void ScriptActorLookAt::SetTarget(Engine::Transform* newTarget) {
  target = newTarget;
  if (!newTarget) return;
  Engine::Vector3 own = transform()->position();
  float distance = Engine::Vector3::Distance(newTarget->position(), own);
  // A target 10 units away puts the point 5 units ahead.
  lookPoint_ = own + transform()->forward() * (distance * 0.5f);
}

void ScriptActorLookAt::Update() {
  Engine::Transform* aim = target.Get();
  if (!aim) {
    // Leftover velocity fades, from 1 to 0.8 to 0.64, instead of carrying over whole to a later
    // target.
    lookVel_ = lookVel_ * 0.8f;
    return;
  }
  lookPoint_ = Engine::Vector3::SmoothDamp(lookPoint_, aim->position(), lookVel_, rotationTime, Engine::Time::deltaTime());
  Engine::Vector3 direction = lookPoint_ - transform()->position();
  if (rotateXY) direction.y = 0;
  direction = direction.normalized();
  // A zero direction gives nothing to face, so the present rotation stays.
  if (direction == Engine::Vector3::zero()) return;
  transform()->SetRotation(Engine::Quaternion::LookRotation(direction, Engine::Vector3::up()));
}

}  // namespace VeskScript
