/*
 * Punches the object's scale when the scene-wide press event names a handler on the same object;
 * the scale to return to is read once, in Awake.
 */
#include "activities/common/drag3d/ScalingWhenDrag.h"

#include "activities/common/drag3d/DragHandler.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {

void ScalingWhenDrag::Awake() {
  originLocalScale = transform()->localScale();
  Engine::Ref<ScalingWhenDrag> self = this;
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handler) {
    if (self && handler && handler->gameObject() == self->gameObject()) self->Scaling();
  });
}

void ScalingWhenDrag::OnDestroy() { DragHandler::OnPress.Remove(pressToken_); }

void ScalingWhenDrag::Scaling() { Engine::TweenPunchScale(transform(), {power, power, power}, time); }

void ScalingWhenDrag::ResetScale() {
  // Killed before the scale is set, so that a punch still running cannot write over the restored
  // value.
  Engine::Tweens::Kill(transform());
  transform()->SetLocalScale(originLocalScale);
}

}  // namespace ZentriExerciseNumbers
