/*
 * Turns the pointer's state into a press, drag or release step for one object, at most one step a
 * frame. The press stores the depth and offset that the drag steps reuse, and the release undoes
 * the press state. EnsureLayers has to name the layers before a handler's Awake, which reads their
 * numbers once.
 */
#include "activities/common/drag3d/DragHandler.h"

#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/PointerRay.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbers {

namespace {

constexpr const char* kTouch = "Touch";
constexpr const char* kUppermost = "Uppermost";

}  // namespace

void DragHandler::EnsureLayers() {
  for (const char* name : {kTouch, kUppermost}) {
    if (Engine::LayerMask::NameToLayer(name) >= 0) continue;
    // Takes the first unnamed layer from 8 to 31; when none is free the name stays unassigned.
    for (int layer = 8; layer < 32; ++layer) {
      if (!Engine::LayerMask::LayerToName(layer).empty()) continue;
      Engine::LayerMask::SetLayerName(layer, name);
      break;
    }
  }
}

int DragHandler::TouchAndUppermostMask() { return Engine::LayerMask::GetMask({kTouch, kUppermost}); }

void DragHandler::Awake() {
  if (auto* collider = GetComponent<Engine::Collider>()) collider->isTrigger = true;
  originPosition_ = transform()->position();
  touchLayer = Engine::LayerMask::NameToLayer(kTouch);
  uppermostLayer = Engine::LayerMask::NameToLayer(kUppermost);
  characterRef_ = GetComponent<CharacterReferenceFinder>();
  // Awake clears the flag, so SetDraggable counts only when called after it.
  draggable_ = false;
}

void DragHandler::Update() {
  if (Engine::Input::GetMouseButtonDown(0))
    PressStep();
  else if (Engine::Input::GetMouseButtonUp(0))
    ReleaseStep();
  else if (Engine::Input::GetMouseButton(0))
    DragStep();
}

Engine::Vector3 DragHandler::PointerWorldPoint() const { return PointerRay::PointerWorldPoint(zCoord); }

void DragHandler::PressStep() {
  auto* hit = PointerRay::NearestUnderPointer(TouchAndUppermostMask());
  // Every handler gets the same nearest hit, so at most the one owning that collider goes on.
  if (!hit || hit->gameObject() != gameObject()) return;
  if (draggable_) {
    isDragging = true;
    // The depth comes first because PointerWorldPoint uses it. The offset keeps the grabbed spot
    // under the finger: an object at x = 2 seized at 2.3 stores -0.3, so a pointer at 5 puts it at
    // 4.7.
    zCoord = PointerRay::ScreenDepth(transform()->position());
    offset = transform()->position() - PointerWorldPoint();
    if (workingWithLayer) SetLayer(eLayer::Uppermost);
  }
  isPress = true;
  OnPress.Raise(this);
}

void DragHandler::DragStep() {
  if (!isDragging) return;
  transform()->SetPosition(PointerWorldPoint() + offset);
}

void DragHandler::ReleaseStep() {
  if (!isPress) return;
  isPress = false;
  if (isDragging && workingWithLayer) SetLayer(eLayer::Touch);
  isDragging = false;
  if (!OnRelease.HasSubscribers()) return;
  // The inverted mask skips both touch layers, so a character on either of them is not found as
  // its own target.
  auto* target = PointerRay::NearestUnderPointer(~TouchAndUppermostMask());
  OnRelease.Raise(this, target ? target->transform() : nullptr);
}

void DragHandler::SetLayer(int layer) {
  int number = layer == static_cast<int>(eLayer::Touch)       ? touchLayer
               : layer == static_cast<int>(eLayer::Uppermost) ? uppermostLayer
                                                              : 0;
  // A layer without a number is negative here and becomes layer 0.
  EngineExtension::SetLayer(gameObject(), number < 0 ? 0 : number, true);
}

void DragHandler::GoBackToOriginPosition() { MoveTo(originPosition_); }

void DragHandler::MoveTo(Engine::Vector3 position) {
  // Ending the drag keeps the next DragStep from pulling the object back to the finger. isPress
  // stays set, so the release is still reported.
  isDragging = false;
  transform()->SetPosition(position);
}

}  // namespace ZentriExerciseNumbers
