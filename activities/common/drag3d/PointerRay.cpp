/*
 * Turns the mouse position into collider hits and world points through the main camera. The lookup
 * by layer mask keeps its answer per world, while the other functions work theirs out on each
 * call. All of them cope with a scene that has no main camera.
 */
#include "activities/common/drag3d/PointerRay.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace ZentriExerciseNumbers::PointerRay {

namespace {

// One slot per mask, overwritten when the frame or pointer changes, so the list grows with the
// number of masks and not with time.
struct FrameRay {
  int frame = -1;
  int mask = 0;
  Engine::Vector2 pointer;
  Engine::Ref<Engine::Collider> collider;
};
Engine::PerWorld<std::vector<FrameRay>> frameRays;

}  // namespace

Engine::Collider* NearestUnderPointer(int mask) {
  Engine::Vector3 mouse = Engine::Input::mousePosition();
  Engine::Vector2 pointer{mouse.x, mouse.y};
  int frame = Engine::Time::frameCount();
  auto& rays = *frameRays;
  FrameRay* cache = nullptr;
  for (auto& ray : rays)
    if (ray.mask == mask) cache = &ray;
  if (!cache) cache = &rays.emplace_back();
  if (cache->frame == frame && cache->pointer.x == pointer.x && cache->pointer.y == pointer.y)
    return cache->collider.Get();
  *cache = {frame, mask, pointer, nullptr};
  // The slot already holds null for this frame, so a miss or an absent camera is remembered too.
  auto* camera = Engine::Camera::main();
  if (!camera) return nullptr;
  Engine::RaycastHit hit;
  if (Engine::Physics::Raycast(camera->ScreenPointToRay(mouse), hit, Engine::Physics::Infinity, mask))
    cache->collider = hit.collider;
  return cache->collider.Get();
}

Engine::Vector3 PointerWorldPoint(float zCoord) {
  Engine::Vector3 mouse = Engine::Input::mousePosition();
  mouse.z = zCoord;
  auto* camera = Engine::Camera::main();
  return camera ? camera->ScreenToWorldPoint(mouse) : mouse;
}

float ScreenDepth(Engine::Vector3 world) {
  auto* camera = Engine::Camera::main();
  return camera ? camera->WorldToScreenPoint(world).z : 0;
}

// Casts without a layer mask and compares objects, so another collider on the same object also
// counts as a hit.
bool PressedOn(const Engine::Collider* collider) {
  if (!collider || !collider->enabled() || !Engine::Input::GetMouseButtonDown(0)) return false;
  auto* camera = Engine::Camera::main();
  if (!camera) return false;
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit)) return false;
  return hit.collider && hit.collider->gameObject() == collider->gameObject();
}

}  // namespace ZentriExerciseNumbers::PointerRay
