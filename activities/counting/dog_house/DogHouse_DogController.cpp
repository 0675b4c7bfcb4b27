/*
 * Tells taps from drags for the dog and switches it between its resting and finish poses. Awake
 * subscribes to the press and release events that DragHandler shares between its objects, so each
 * callback first checks that the event is about this dog. The model comes through the loader:
 * OnLoaded finds its animator and the drag handler and leaves the dog tap-only. From then on
 * Draggable decides whether a release ends a drag or may count as a tap, until FinishPosition
 * takes the handler away.
 */
#include "activities/counting/dog_house/DogHouse_DogController.h"

#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/ShadowSwitch.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

using Lessons::LessonCharacterLoader;

namespace DogHouseCounting {

using ZentriExerciseNumbers::DragHandler;

void DogHouse_DogController::Awake() {
  Engine::Ref<DogHouse_DogController> self = this;
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handler) {
    if (self) self->OnPress(handler);
  });
  releaseToken_ = DragHandler::OnRelease.Add([self](DragHandler* handler, Engine::Transform*) {
    if (self) self->OnRelease(handler);
  });
  characterLoader = GetComponent<LessonCharacterLoader>();
  if (characterLoader)
    characterLoader->OnLoad.push_back([self] {
      if (self) self->OnLoaded();
    });
}

void DogHouse_DogController::OnDestroy() {
  // The events outlive this object, so its callbacks are taken off with the tokens kept in Awake.
  DragHandler::OnPress.Remove(pressToken_);
  DragHandler::OnRelease.Remove(releaseToken_);
}

// Returns the direct child that holds an animator somewhere below it, not the animator's own
// object, so a rotation turns the whole model. Null until a model has been loaded.
Engine::Transform* DogHouse_DogController::Model() const {
  for (int i = 0; i < transform()->childCount(); ++i)
    if (transform()->GetChild(i)->GetComponentInChildren<Engine::Animator>(true))
      return transform()->GetChild(i);
  return nullptr;
}

void DogHouse_DogController::OnLoaded() {
  if (auto* model = Model()) animator = model->GetComponentInChildren<Engine::Animator>(true);
  ResetPosition();
  dragHandler = GetComponent<DragHandler>();
  // Comes after the handler is looked up, since SetDraggable skips a handler it does not have.
  SetDraggable(false);
}

bool DogHouse_DogController::Draggable() const { return dragHandler && dragHandler->Draggable(); }

void DogHouse_DogController::SetDraggable(bool draggable) {
  if (dragHandler) dragHandler->SetDraggable(draggable);
  // The shadow switch exists only while the dog is draggable; checking for it first keeps repeated
  // calls from adding a second one.
  auto* shadowSwitch = GetComponent<ZentriExerciseNumbers::ShadowSwitch>();
  if (draggable && !shadowSwitch) gameObject()->AddComponent<ZentriExerciseNumbers::ShadowSwitch>();
  if (!draggable && shadowSwitch) Engine::Destroy(shadowSwitch);
}

void DogHouse_DogController::SetIsDrag(bool drag) {
  if (animator) animator->SetBool("Drag", drag);
}

void DogHouse_DogController::OnPress(DragHandler* handler) {
  if (!handler || handler->gameObject() != gameObject()) return;
  if (Draggable()) SetIsDrag(true);
  pressTime = Engine::Time::time();
}

void DogHouse_DogController::OnRelease(DragHandler* handler) {
  if (!handler || handler->gameObject() != gameObject()) return;
  if (Draggable()) {
    SetIsDrag(false);
  } else if (Engine::Time::time() - pressTime < 0.5f && onClick) {
    // Pressed at 10.0 s and released at 10.4 s is a tap; at 10.5 s it no longer is.
    onClick();
  }
}

void DogHouse_DogController::ResetPosition() {
  // Index 0 of the pose lists is the resting pose, index 1 the finish pose.
  if (auto* model = Model()) model->SetLocalEulerAngles(dogRotationList[0]);
  if (shadowPlane) {
    shadowPlane->SetLocalPosition(shadowPlanePositionList[0]);
    shadowPlane->SetLocalEulerAngles(shadowPlaneRotationList[0]);
    shadowPlane->SetLocalScale(shadowPlaneScaleList[0]);
  }
}

void DogHouse_DogController::FinishPosition() {
  if (animator) animator->SetTrigger("Success");
  if (auto* model = Model()) Engine::TweenLocalRotate(model, dogRotationList[1], 0.1f);
  if (shadowPlane) {
    shadowPlane->SetLocalPosition(shadowPlanePositionList[1]);
    shadowPlane->SetLocalEulerAngles(shadowPlaneRotationList[1]);
    shadowPlane->SetLocalScale(shadowPlaneScaleList[1]);
  }
  if (dragHandler) Engine::Destroy(dragHandler.Get());
  // With the reference cleared, Draggable returns false and later SetDraggable calls no longer
  // reach a handler.
  dragHandler = nullptr;
}

}  // namespace DogHouseCounting
