/*
 * Builds two pieces of a 3D drag scene in code: the camera, made after the drag layers are
 * ensured, and a canvas image whose object also gets an animator and the hand component.
 */
#include "activities/common/drag3d/DragSceneKit.h"

#include "activities/common/SceneKit.h"
#include "activities/common/drag3d/DragHandler.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Activities::DragSceneKit {

Engine::Camera* MainCamera() {
  ZentriExerciseNumbers::DragHandler::EnsureLayers();
  return SceneKit::PerspectiveCamera({0, 0, -10});
}

ZentriExerciseCommon::Cursor* HintHand(Engine::Transform* canvas) {
  // Beside the place it shows, its fingertip at the place's lower right.
  auto* image = SceneKit::HandImage("Cursor", canvas);
  auto controller = SceneKit::TriggerController("Cursor", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  controller->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  image->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  // Added last, so the image and the animator with its controller are already on the object when
  // this component is created.
  return image->gameObject()->AddComponent<ZentriExerciseCommon::Cursor>();
}

}  // namespace Activities::DragSceneKit
