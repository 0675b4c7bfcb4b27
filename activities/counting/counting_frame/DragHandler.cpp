/*
 * Lets the pointer press, drag and release a 3D object. Each frame a handler takes at most one
 * step, and a press counts only when its own object is the nearest hit on the two touch layers.
 * The press fixes a depth and an offset that the drag steps reuse; the release looks for a target
 * on the remaining layers and hands it to the subscribers. Handlers share their raycast results
 * through per-world caches, so one frame needs one cast for them together.
 */
#include "activities/counting/counting_frame/DragHandler.h"

#include "activities/counting/counting_frame/CharacterReferenceFinder.h"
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

// The nearest hit under the pointer in one frame, shared by every handler of the scene.
struct FrameRay {
  // Matches no counted frame, so the first lookup casts.
  int frame = -1;
  int mask = 0;
  Engine::Vector2 pointer;
  Engine::Ref<Engine::Collider> collider;
};
Engine::PerWorld<FrameRay> pressRay;
Engine::PerWorld<FrameRay> releaseRay;

Engine::Collider* NearestUnderPointer(FrameRay& cache, int mask) {
  Engine::Vector3 mouse = Engine::Input::mousePosition();
  Engine::Vector2 pointer{mouse.x, mouse.y};
  int frame = Engine::Time::frameCount();
  if (cache.frame == frame && cache.mask == mask && cache.pointer.x == pointer.x &&
      cache.pointer.y == pointer.y)
    return cache.collider.Get();
  // Stored before the cast, so a miss or an absent camera is remembered for the frame too. Later
  // handlers get the same answer even after the pressed object has changed layer.
  cache = {frame, mask, pointer, nullptr};
  auto* camera = Engine::Camera::main();
  if (!camera) return nullptr;
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(camera->ScreenPointToRay(mouse), hit, Engine::Physics::Infinity, mask))
    cache.collider = hit.collider;
  return cache.collider.Get();
}

}  // namespace

void DragHandler::EnsureLayers() {
  for (const char* name : {kTouch, kUppermost}) {
    if (Engine::LayerMask::NameToLayer(name) >= 0) continue;
    // Slots 0 to 7 are left alone. With 8 and 9 free, Touch takes 8 and Uppermost 9; a second call
    // finds both names and changes nothing.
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
  // The numbers are looked up once here, so EnsureLayers has to run earlier.
  touchLayer = Engine::LayerMask::NameToLayer(kTouch);
  uppermostLayer = Engine::LayerMask::NameToLayer(kUppermost);
  characterRef_ = GetComponent<CharacterReferenceFinder>();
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

Engine::Vector3 DragHandler::PointerWorldPoint() const {
  Engine::Vector3 mouse = Engine::Input::mousePosition();
  mouse.z = zCoord;
  auto* camera = Engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(mouse) : mouse;
}

void DragHandler::PressStep() {
  auto* hit = NearestUnderPointer(*pressRay, TouchAndUppermostMask());
  if (!hit || hit->gameObject() != gameObject()) return;
  if (draggable_) {
    isDragging = true;
    auto* camera = Engine::Camera::main();
    zCoord = camera ? camera->WorldToScreenPoint(transform()->position()).z : 0;
    // Needs zCoord set first, since PointerWorldPoint reads it. An object at x 2 grabbed at x 1.5
    // keeps 0.5, so a pointer at x 3 puts it at 3.5, without a jump.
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
  // Leaving out both touch layers keeps the carried object from hiding the target behind it. Null
  // means nothing was hit.
  auto* target = NearestUnderPointer(*releaseRay, ~TouchAndUppermostMask());
  OnRelease.Raise(this, target ? target->transform() : nullptr);
}

void DragHandler::SetLayer(int layer) {
  int number = layer == static_cast<int>(eLayer::Touch)       ? touchLayer
               : layer == static_cast<int>(eLayer::Uppermost) ? uppermostLayer
                                                              : 0;
  // A layer name that was not found has a negative number and falls back to layer 0.
  EngineExtension::SetLayer(gameObject(), number < 0 ? 0 : number, true);
}

void DragHandler::GoBackToOriginPosition() { MoveTo(originPosition_); }

void DragHandler::MoveTo(Engine::Vector3 position) {
  // Without this the next DragStep would pull the object back to the pointer. isPress stays set,
  // so the release is still handled.
  isDragging = false;
  transform()->SetPosition(position);
}

}  // namespace ZentriExerciseNumbers
