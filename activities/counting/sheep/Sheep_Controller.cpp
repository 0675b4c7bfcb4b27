/*
 * Drives one sheep: walking up, waiting, being tapped or dragged, and landing on the fence or
 * going back. The owner sets the places and sounds with SetPoint and is told of progress through
 * OnInitializeEnd and ActionEnd, the latter serving in turn for the end of a walk, the first tap
 * and a finished landing. Press and release events come from DragHandler for any sheep, so each
 * handler first checks that its own object is meant. Landing ends the sheep's part for good
 * through SwitchOff.
 */
#include "activities/counting/sheep/Sheep_Controller.h"

#include <cmath>

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/CharacterTouchable.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/ScalingWhenDrag.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Transform.h"

namespace SheepCounting {

using ZentriExerciseNumbers::DragHandler;

void Sheep_Controller::Awake() {
  characterTouchable = GetComponent<ZentriExerciseNumbers::CharacterTouchable>();
  if (characterTouchable) {
    Engine::Ref<Sheep_Controller> self = this;
    // The character may be initialized after this component wakes, so the set-up hangs on its
    // event. After a landing the event is ignored; otherwise it would turn the sheep and reset its
    // collider on the fence.
    characterTouchable->OnInitialize.push_back([self] {
      if (self && !self->landed_) self->OnInitialized();
    });
  }
  countDataCollection = gameObject()->AddComponent<::CountDataCollection>();
}

// The press and release events belong to DragHandler itself and not to this sheep, so the handlers
// have to be taken off when it goes.
void Sheep_Controller::OnDestroy() { SwitchOff(); }

// Looks up the finder and the animator here, once the character reports itself ready. The sheep
// starts untouchable; the collider is switched on later through SetCollider.
void Sheep_Controller::OnInitialized() {
  characterFinder = GetComponent<ZentriExerciseNumbers::CharacterReferenceFinder>();
  animator = GetComponentInChildren<Engine::Animator>(true);
  SetCollider(false);
  transform()->SetLocalEulerAngles({0, 120, 0});
  if (OnInitializeEnd) OnInitializeEnd();
}

DragHandler* Sheep_Controller::Handler() const {
  return characterFinder ? characterFinder->GetDragHandler() : nullptr;
}

// The order of the sounds matters: 0 is played on a drop over nothing, 1 on landing, 2 while
// idling and 3 at the start of a walk.
void Sheep_Controller::SetPoint(int index, Engine::Transform* start, Engine::Transform* fence,
                                Engine::Transform* shadow, std::array<std::string, 4> sounds,
                                Engine::Rect canvasRect) {
  sheepIndex = index;
  start_point = start;
  fence_point = fence;
  shadowTransform = shadow;
  sheepSoundPath = std::move(sounds);
  if (countDataCollection) countDataCollection->SetCanvasRect(canvasRect);
}

void Sheep_Controller::SetPosition(Engine::Transform* target) {
  transform()->SetLocalPosition(target->localPosition());
}

void Sheep_Controller::AppearSheep(Engine::Transform* target) {
  if (animator) animator->SetBool("walk", true);
  walking_ = true;
  Engine::Vector3 to = target->localPosition();
  // The queue is laid out along x; the walk lasts the distance whichever way it goes.
  float seconds = std::fabs(to.x - transform()->localPosition().x) * 0.8f;
  EngineExtension::PlayOneShotSound(sheepSoundPath[3], soundBundle, 0);
  Engine::Ref<Sheep_Controller> self = this;
  walk_ = Engine::TweenLocalMove(transform(), to, seconds).OnComplete([self] {
    if (!self) return;
    self->walking_ = false;
    if (self->animator) self->animator->SetBool("walk", false);
    if (self->ActionEnd) {
      // Called through a copy, because the step may put a new function into ActionEnd while it
      // runs.
      auto action = self->ActionEnd;
      action();
    }
  });
}

// Ties the idle routine to the collider, so a sheep idles just while it can be touched. The
// IsRunning checks make repeated calls harmless: a second "on" does not start a second routine.
void Sheep_Controller::SetCollider(bool on) {
  if (characterFinder && characterFinder->Collider()) characterFinder->Collider()->SetEnabled(on);
  if (on && !idle_.IsRunning()) idle_ = StartRoutine(Idle());
  if (!on && idle_.IsRunning()) StopRoutine(idle_);
}

void Sheep_Controller::IdleOnOff(bool on) {
  if (animator) animator->SetBool("Idle02", on);
}

void Sheep_Controller::SetOnPressAction(bool on) {
  if (!on) return DragHandler::OnPress.Remove(pressToken_);
  // A token already held means the handler is in place; adding another would handle each press
  // twice.
  if (pressToken_) return;
  Engine::Ref<Sheep_Controller> self = this;
  pressToken_ = DragHandler::OnPress.Add([self](DragHandler* handler) {
    if (self) self->OnPress(handler);
  });
}

void Sheep_Controller::SetOnReleaseAction(bool on) {
  if (!on) return DragHandler::OnRelease.Remove(releaseToken_);
  if (releaseToken_) return;
  Engine::Ref<Sheep_Controller> self = this;
  // The handler also receives the transform the sheep was dropped on, which is null for a drop
  // over nothing.
  releaseToken_ = DragHandler::OnRelease.Add([self](DragHandler* handler, Engine::Transform* target) {
    if (self) self->OnRelease(handler, target);
  });
}

void Sheep_Controller::SetDraggable(bool on) {
  if (auto* drag = Handler()) drag->SetDraggable(on);
}

void Sheep_Controller::DeleteScaling() {
  if (auto* scaling = GetComponent<ZentriExerciseNumbers::ScalingWhenDrag>()) Engine::Destroy(scaling);
}

void Sheep_Controller::ScaleAnimation() {
  // Ends a pulse already running first, so repeated calls restart the 5 s wait and do not stack
  // two pulses.
  ScaleAnimationEnd();
  pulse_ = StartRoutine(Pulse());
}

void Sheep_Controller::ScaleAnimationEnd() {
  if (pulse_.IsRunning()) StopRoutine(pulse_);
}

Engine::Routine Sheep_Controller::Pulse() {
  for (;;) {
    co_await Engine::WaitForSeconds(5);
    // A punch of 9 % of the current scale, read anew each round: at scale 1 it is 0.09. Two loops
    // of 0.5 s take 1 s, so the punch is over before the next one 5 s later.
    Engine::Vector3 punch = transform()->localScale() * 0.09f;
    Engine::TweenPunchScale(transform(), punch, 0.5f, 0, 1).SetLoops(2);
  }
}

Engine::Routine Sheep_Controller::Idle() {
  for (;;) {
    co_await Engine::WaitForSeconds(5);
    // A round goes on only when the draw is 1; otherwise the routine waits another 5 s. The sound
    // follows 2 s after the idle flag is set.
    if (Engine::Random::Range(0, 2) != 1) continue;
    IdleOnOff(true);
    co_await Engine::WaitForSeconds(2);
    EngineExtension::PlayOneShotSound(sheepSoundPath[2], soundBundle, 0);
  }
}

void Sheep_Controller::OnPress(DragHandler* handler) {
  if (!handler || handler->gameObject() != gameObject()) return;
  // The first press may be meant as a tap. It clears isClick, runs the owner's step and returns
  // before the data collection starts, so a tap leaves no record; the next press counts as a drag.
  if (isClick) {
    isClick = false;
    if (ActionEnd) {
      auto action = ActionEnd;
      action();
    }
    return;
  }
  if (animator) animator->SetBool("move", true);
  ScaleAnimationEnd();
  if (countDataCollection) countDataCollection->StartDataCollection();
}

void Sheep_Controller::OnRelease(DragHandler* handler, Engine::Transform* target) {
  if (!handler || handler->gameObject() != gameObject()) return;
  if (animator) animator->SetBool("move", false);
  // Dropped over nothing: the attempt is recorded as wrong, and the sheep is turned back, returned
  // to the start point and pulses again as an invitation to drag.
  if (!target) {
    if (countDataCollection) countDataCollection->StopDataCollection(false);
    transform()->SetLocalEulerAngles({0, 120, 0});
    if (start_point) transform()->SetPosition(start_point->position());
    ScaleAnimation();
    EngineExtension::PlayOneShotSound(sheepSoundPath[0], soundBundle, 0);
    return;
  }
  if (target->gameObject()->CompareTag("fence")) Landing();
}

// Closes the input before anything moves, so that no press or release reaches the sheep during the
// jump. ActionEnd is kept until the delayed call at the end, which still needs it.
void Sheep_Controller::Landing() {
  landed_ = true;
  SetOnPressAction(false);
  SetOnReleaseAction(false);
  OnInitializeEnd = nullptr;
  SetCollider(false);
  // Stopping the idle routine in SetCollider does not clear its animator flag, so it is cleared
  // here.
  IdleOnOff(false);
  DeleteScaling();
  if (countDataCollection) countDataCollection->StopDataCollection(true);
  ScaleAnimationEnd();
  // Must come before the jump: it removes a walk or pulse tween still working on the transform,
  // and placed later it would remove the jump as well.
  Engine::Tweens::Kill(transform());
  if (shadowObj && shadowTransform) {
    shadowObj->transform()->SetLocalPosition(shadowTransform->localPosition());
    shadowObj->transform()->SetLocalRotation(shadowTransform->localRotation());
  }
  if (fence_point) {
    transform()->SetLocalRotation(fence_point->localRotation());
    Engine::TweenLocalJump(transform(), fence_point->localPosition(), 0.2f, 1, 0.2f);
  }
  EngineExtension::PlayOneShotSound(sheepSoundPath[1], soundBundle, 0);
  Engine::Ref<Sheep_Controller> self = this;
  // Not a routine of the sheep: switching off ends the sheep's routines.
  Engine::Tweens::DelayedCall(0.8f, [self] {
    if (!self) return;
    // Copied first because SwitchOff clears ActionEnd. The owner's step then runs last and finds
    // the sheep already switched off.
    auto action = self->ActionEnd;
    self->SwitchOff();
    if (action) action();
  });
}

// Shared by landing and destruction. Clearing both callbacks keeps later events from reaching the
// owner through this sheep.
void Sheep_Controller::SwitchOff() {
  if (animator) animator->SetEnabled(false);
  SetOnPressAction(false);
  SetOnReleaseAction(false);
  ActionEnd = nullptr;
  OnInitializeEnd = nullptr;
  StopAllRoutines();
}

}  // namespace SheepCounting
