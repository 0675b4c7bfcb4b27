/*
 * Turns mouse input on the ball into a tap or a drag, whichever Step_Click or Step_Drag has armed,
 * and calls the stored action when it succeeds. Update passes press, hold and release to three
 * handlers: a press must hit the ball itself, while a release must hit something outside the touch
 * layers. A miss returns the ball to its start with the drag still armed; a hit hides it and
 * closes the drag until Step_Drag is called again.
 */
#include "activities/counting/five_balls/FiveBalls_Controller.h"

#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {
// Recursive, because setting an object's layer does not change its children.
void SetLayerDeep(Engine::Transform* t, int layer) {
  t->gameObject()->SetLayer(layer);
  for (int i = 0; i < t->childCount(); ++i) SetLayerDeep(t->GetChild(i), layer);
}
}  // namespace

void FiveBalls_Controller::Awake() {
  countDataCollection = gameObject()->AddComponent<::CountDataCollection>();
}

void FiveBalls_Controller::Start() {
  uppermostLayer = Engine::LayerMask::NameToLayer("Uppermost");
  touchLayer = Engine::LayerMask::NameToLayer("Touch");
}

// Keeps running tweens from writing to a transform that is gone.
void FiveBalls_Controller::OnDestroy() { Engine::Tweens::Kill(transform()); }

// Call after Awake; earlier there is no collector and the rectangle is dropped, though the path is
// kept.
void FiveBalls_Controller::SetWrongAnswerSoundPath(const std::string& path, Engine::Rect canvasRect) {
  wrongAnswerSoundPath = path;
  if (countDataCollection) countDataCollection->SetCanvasRect(canvasRect);
}

void FiveBalls_Controller::Step_Click(std::function<void()> action, bool click) {
  OnActionEnd = std::move(action);
  OnClickStep = click;
}

void FiveBalls_Controller::Step_Drag(std::function<void()> action) {
  OnActionEnd = std::move(action);
  isDragging = true;
}

void FiveBalls_Controller::ScaleAnimation() {
  if (pulse_.IsRunning()) StopRoutine(pulse_);
  pulse_ = StartRoutine(ScaleAni());
}

void FiveBalls_Controller::ScaleAnimationEnd() {
  if (pulse_.IsRunning()) StopRoutine(pulse_);
  Engine::Tweens::Kill(transform());
}

void FiveBalls_Controller::ScaleTween(Engine::GameObject* object, float amount, float time) {
  if (object) Engine::TweenPunchScale(object->transform(), Engine::Vector3::one() * amount, time);
}

void FiveBalls_Controller::SetPosition(Engine::Transform* point) {
  if (!point) return;
  transform()->SetLocalPosition(point->localPosition());
  transform()->SetLocalScale(point->localScale());
}

Engine::Routine FiveBalls_Controller::ScaleAni() {
  for (;;) {
    co_await Engine::WaitForSeconds(5);
    // Read anew each round, so the punch fits the current size: a scale of 2 gives 0.18. The
    // sequence is not awaited, so pulses start five seconds apart.
    auto punch = transform()->localScale() * 0.09f;
    auto sequence = Engine::Tweens::CreateSequence();
    sequence.Append(Engine::TweenPunchScale(transform(), punch, 0.5f, 0, 1))
        .Append(Engine::TweenPunchScale(transform(), punch, 0.5f, 0, 1))
        .SetTarget(transform());
  }
}

// True inverts the mask, so a ball on Touch or Uppermost can't block what lies behind it. Null
// means no camera or no hit.
Engine::Transform* FiveBalls_Controller::RayCast(bool exceptTouchLayers) const {
  auto* camera = Engine::Camera::main();
  if (!camera) return nullptr;
  int touch = Engine::LayerMask::GetMask({"Touch", "Uppermost"});
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit,
                                Engine::Physics::Infinity, exceptTouchLayers ? ~touch : touch))
    return nullptr;
  return hit.collider ? hit.collider->transform() : nullptr;
}

void FiveBalls_Controller::Update() {
  if (Engine::Input::GetMouseButtonDown(0)) OnPointerDown();
  if (isMouseDown && Engine::Input::GetMouseButton(0)) OnDrag();
  if (isMouseDown && Engine::Input::GetMouseButtonUp(0)) OnEndDrag();
}

void FiveBalls_Controller::OnPointerDown() {
  if (!OnClickStep && !isDragging) return;
  if (RayCast(false) != transform()) return;
  if (OnClickStep) {
    ScaleTween(gameObject(), 0.5f, 0.8f);
    // Cleared before the action runs, so an action that arms another tap keeps it.
    OnClickStep = false;
    if (OnActionEnd) {
      // A copy is called, since the action may replace OnActionEnd while it runs.
      auto action = OnActionEnd;
      action();
    }
    return;
  }
  if (!isDragging) return;
  if (countDataCollection) countDataCollection->StartDataCollection();
  if (shadow) shadow->SetActive(false);
  isMouseDown = true;
  ScaleAnimationEnd();
  transform()->SetLocalScale(Engine::Vector3::one() * 1.7f);
  SetLayerDeep(transform(), uppermostLayer);
  auto* camera = Engine::Camera::main();
  // The depth stays fixed for the whole drag, and offset keeps the gap between pointer and ball,
  // so the ball doesn't jump when grabbed off centre.
  zCoord = camera->WorldToScreenPoint(transform()->position()).z;
  Engine::Vector3 pointer = Engine::Input::mousePosition();
  offset = transform()->position() - camera->ScreenToWorldPoint({pointer.x, pointer.y, zCoord});
}

void FiveBalls_Controller::OnDrag() {
  if (!isDragging) return;
  auto* camera = Engine::Camera::main();
  Engine::Vector3 pointer = Engine::Input::mousePosition();
  transform()->SetPosition(camera->ScreenToWorldPoint({pointer.x, pointer.y, zCoord}) + offset);
}

void FiveBalls_Controller::OnEndDrag() {
  if (!isDragging) {
    isMouseDown = false;
    return;
  }
  if (RayCast(true) && OnActionEnd) {
    if (countDataCollection) countDataCollection->StopDataCollection(true);
    auto action = OnActionEnd;
    action();
    // Cleared after the action, so a Step_Drag called directly inside it would be undone; the next
    // drag has to be armed later.
    isDragging = false;
    gameObject()->SetActive(false);
  } else {
    if (countDataCollection) countDataCollection->StopDataCollection(false);
    EngineExtension::PlayOneShotSound(wrongAnswerSoundPath, soundFolder, 0);
    // The pulse waits five seconds first, so it works from the scale SetPosition restores, not
    // from the 1.7 used while dragging.
    ScaleAnimation();
    SetPosition(startPoint.Get());
  }
  SetLayerDeep(transform(), touchLayer);
  if (shadow) shadow->SetActive(true);
  isMouseDown = false;
}
