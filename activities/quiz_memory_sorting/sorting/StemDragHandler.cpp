/*
 * Turns polled pointer input into press, drag and release steps for one 3D object. Update claims a
 * press only when its own object is the nearest hit, and `pressed_` then ties the later moves and
 * the release to it. `isDragging` is separate and says whether the object follows the pointer, so
 * an object that is not draggable still reports its press and release.
 */
#include "activities/quiz_memory_sorting/sorting/StemDragHandler.h"

#include "activities/common/drag3d/DragHandler.h"
#include "activities/common/drag3d/PointerRay.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriStemCommon {

namespace {

using Counting = ZentriExerciseNumbers::DragHandler;
namespace Ray = ZentriExerciseNumbers::PointerRay;

Engine::Vector2 Pointer() {
  Engine::Vector3 mouse = Engine::Input::mousePosition();
  return {mouse.x, mouse.y};
}

}  // namespace

// The layers must exist before their numbers are looked up. Dragging is switched off here, so
// SetDraggable counts only when called after Awake.
void DragHandler::Awake() {
  Counting::EnsureLayers();
  if (auto* collider = GetComponent<Engine::Collider>()) collider->isTrigger = true;
  originPosition_ = transform()->position();
  touchLayer = Engine::LayerMask::NameToLayer("Touch");
  uppermostLayer = Engine::LayerMask::NameToLayer("Uppermost");
  draggable_ = false;
}

void DragHandler::Update() {
  if (Engine::Input::GetMouseButtonDown(0)) {
    auto* hit = Ray::NearestUnderPointer(Counting::TouchAndUppermostMask());
    if (!hit || hit->gameObject() != gameObject()) return;
    pressed_ = true;
    lastPointer_ = Pointer();
    OnPointerDownStep();
    if (onPointerDown) onPointerDown();
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    if (!pressed_) return;
    pressed_ = false;
    OnPointerUpStep();
    if (onPointerUp) onPointerUp();
  } else if (pressed_ && Engine::Input::GetMouseButton(0)) {
    Engine::Vector2 pointer = Pointer();
    // A pointer at rest causes no drag step, so a plain tap leaves the object where it is.
    if (pointer.x == lastPointer_.x && pointer.y == lastPointer_.y) return;
    lastPointer_ = pointer;
    OnDragStep();
  }
}

Engine::Transform* DragHandler::RayCast(bool exceptTouchLayer) const {
  int mask = Counting::TouchAndUppermostMask();
  auto* hit = Ray::NearestUnderPointer(exceptTouchLayer ? ~mask : mask);
  return hit ? hit->transform() : nullptr;
}

Engine::Vector3 DragHandler::GetMouseAsWorldPoint() const { return Ray::PointerWorldPoint(zCoord); }

// Casts its own ray, so a direct call does nothing when the object is not the nearest hit.
void DragHandler::OnPointerDownStep() {
  auto* hit = RayCast(false);
  if (!hit || hit->gameObject() != gameObject()) return;
  if (draggable_) {
    isDragging = true;
    Engine::Vector3 grip = transform()->position() + additionalOffset;
    // The depth has to be set before GetMouseAsWorldPoint, which reads it.
    zCoord = Ray::ScreenDepth(grip);
    offset = grip - GetMouseAsWorldPoint();
    if (workingWithLayer) SetLayer(eLayer::Uppermost);
  }
  if (OnPress.HasSubscribers()) OnPress.Raise(this);
}

void DragHandler::OnDragStep() {
  if (isDragging) transform()->SetPosition(GetMouseAsWorldPoint() + offset);
}

void DragHandler::OnPointerUpStep() {
  if (isDragging && workingWithLayer) SetLayer(eLayer::Touch);
  // Without a listener the ray for the drop target is not cast.
  if (!OnRelease.HasSubscribers()) return;
  OnRelease.Raise(this, RayCast(true));
}

void DragHandler::SetLayer(eLayer layer) {
  int number = layer == eLayer::Touch ? touchLayer : layer == eLayer::Uppermost ? uppermostLayer : 0;
  // A layer number still at -1 falls back to layer 0.
  EngineExtension::SetLayer(gameObject(), number < 0 ? 0 : number, true);
}

void DragHandler::GoBackToOriginPosition() { MoveTo(originPosition_); }

void DragHandler::MoveTo(Engine::Vector3 position) {
  isDragging = false;
  transform()->SetPosition(position);
}

}  // namespace ZentriStemCommon
