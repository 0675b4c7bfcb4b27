/*
 * Hangs a balloon under a lane and clears its local pose, so that the lane alone decides where it
 * starts.
 */
#include "activities/counting/balloon/AbstractBalloonPopManager.h"

namespace ZentriExerciseBalloonPop {

void PlaceUnder(Balloon* balloon, Engine::Transform* lane) {
  auto* t = balloon->transform();
  t->SetParent(lane, false);
  t->SetLocalPosition({});
  t->SetLocalRotation(Engine::Quaternion::identity());
  t->SetLocalScale(Engine::Vector3::one());
}

}  // namespace ZentriExerciseBalloonPop
