/*
 * Turns character shadows off and on from the scene-wide press and release events, subscribed in
 * Awake and removed by token in OnDestroy.
 */
#include "activities/common/drag3d/ShadowSwitch.h"

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "platform/anim/Material.h"

namespace ZentriExerciseNumbers {

namespace {
Engine::Renderer* ShadowOf(DragHandler* handler) {
  if (!handler || !handler->CharacterRef()) return nullptr;
  return handler->CharacterRef()->Shadow();
}
}  // namespace

void ShadowSwitch::Awake() {
  pressToken_ = DragHandler::OnPress.Add([](DragHandler* handler) {
    if (auto* shadow = ShadowOf(handler)) shadow->SetEnabled(false);
  });
  Engine::Ref<ShadowSwitch> self = this;
  releaseToken_ = DragHandler::OnRelease.Add([self](DragHandler* handler, Engine::Transform* target) {
    if (!self) return;
    // A target keeps the shadow off unless the flag is set. With several switches, one that has
    // the flag is enough to show it.
    if (target && !self->turnOnShadowWhenHit) return;
    if (auto* shadow = ShadowOf(handler)) shadow->SetEnabled(true);
  });
}

void ShadowSwitch::OnDestroy() {
  DragHandler::OnPress.Remove(pressToken_);
  DragHandler::OnRelease.Remove(releaseToken_);
}

}  // namespace ZentriExerciseNumbers
