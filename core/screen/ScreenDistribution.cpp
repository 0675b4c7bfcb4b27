#include "core/screen/ScreenDistribution.h"

#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"

namespace Utils::Engine::ScreenDistribution {
namespace {

using ::Engine::Bounds;
using ::Engine::Camera;
using ::Engine::Transform;
using ::Engine::Vector3;

struct WorldObject {
  Transform* transform;
  Bounds bounds;
};

struct ViewPortObject {
  Vector3 viewPortMinimumPoint;
  Vector3 viewPortMaximumPoint;
  Vector3 worldBoundsCenter;
  Transform* transform;
  float Width() const { return viewPortMaximumPoint.x - viewPortMinimumPoint.x; }
};

bool IsZero(Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// The given camera, else the main one; logs the error when there is none. (Nothing renders
// headless, so there is no "currently rendering" camera to fall back on.)
Camera* ChooseCamera(Camera* camera) {
  if (::Engine::IsAlive(camera)) return camera;
  if (Camera* main = Camera::main()) return main;
  ::Engine::Log::Write(::Engine::LogType::Error,
                       "Could not distribute transforms on screen - no camera found to retrieve screen from.",
                       /*force=*/true);
  return nullptr;
}

// An object scaled to zero has empty bounds: measure the size with each zero-scaled transform
// (its own, its ancestors', its own again) set to one in turn, off screen, then put back.
WorldObject Measure(::Engine::Collider& collider, const Camera& camera) {
  WorldObject object{collider.transform(), collider.bounds()};
  if (!IsZero(object.transform->lossyScale())) return object;
  std::vector<Transform*> chain{object.transform};
  for (Transform* t = object.transform->parent(); t != nullptr; t = t->parent()) chain.push_back(t);
  chain.push_back(object.transform);
  for (Transform* t : chain) {
    if (!IsZero(t->localScale())) continue;
    Vector3 position = t->position();
    Vector3 scale = t->localScale();
    t->SetPosition(camera.ViewportToWorldPoint(Vector3(-1, -1, -1)));
    t->SetLocalScale(Vector3::one());
    object.bounds = Bounds(object.bounds.center, collider.bounds().size());
    t->SetLocalScale(scale);
    t->SetPosition(position);
  }
  return object;
}

ViewPortObject ToViewPort(const WorldObject& object, const Camera& camera) {
  ViewPortObject result{Vector3(1, 1, 1), Vector3(0, 0, 0), object.bounds.center, object.transform};
  const Vector3 low = object.bounds.min(), high = object.bounds.max();
  for (float x : {low.x, high.x})
    for (float y : {low.y, high.y})
      for (float z : {low.z, high.z}) {
        Vector3 corner = camera.WorldToViewportPoint(Vector3(x, y, z));
        if (corner.x < result.viewPortMinimumPoint.x) result.viewPortMinimumPoint = corner;
        if (corner.x > result.viewPortMaximumPoint.x) result.viewPortMaximumPoint = corner;
      }
  return result;
}

void Place(const std::vector<ViewPortObject>& objects, const Camera& camera) {
  if (objects.empty()) return;
  float widths = 0;
  for (const auto& o : objects) widths += o.Width();
  const float gap = (1 - widths) / static_cast<float>(objects.size() + 1);
  float left = 0;
  for (const auto& o : objects) {
    float slotStart = left + gap;
    Vector3 center = camera.WorldToViewportPoint(o.worldBoundsCenter);
    Vector3 target = camera.ViewportToWorldPoint(Vector3(slotStart + o.Width() / 2, center.y, center.z));
    o.transform->SetPosition(o.transform->position() + (target - o.worldBoundsCenter));
    left = slotStart + o.Width();
  }
}

template <class T>
void CheckEntries(std::span<T* const> entries, const char* name) {
  for (T* entry : entries)
    if (!::Engine::IsAlive(entry))
      throw ::Engine::ArgumentException("The array holds a missing object.", name);
}

}  // namespace

void ScreenDistribution::DistributeEvenlyOnScreen(std::span<Transform* const> transforms, Camera* camera) {
  CheckEntries(transforms, "transforms");
  Camera* chosen = ChooseCamera(camera);
  if (chosen == nullptr) return;
  const float step = 1.0f / static_cast<float>(transforms.size() + 1);
  for (size_t i = 0; i < transforms.size(); ++i) {
    Vector3 viewport = chosen->WorldToViewportPoint(transforms[i]->position());
    viewport.x = step * static_cast<float>(i + 1);
    transforms[i]->SetPosition(chosen->ViewportToWorldPoint(viewport));
  }
}

void ScreenDistribution::DistributeEvenlyOnScreen(std::span<::Engine::Collider* const> colliders,
                                                  Camera* camera) {
  CheckEntries(colliders, "colliders");
  Camera* chosen = ChooseCamera(camera);
  if (chosen == nullptr) return;
  std::vector<WorldObject> worldObjects;
  worldObjects.reserve(colliders.size());
  for (auto* collider : colliders) worldObjects.push_back(Measure(*collider, *chosen));
  std::vector<ViewPortObject> viewPortObjects;
  viewPortObjects.reserve(worldObjects.size());
  for (const auto& object : worldObjects) viewPortObjects.push_back(ToViewPort(object, *chosen));
  Place(viewPortObjects, *chosen);
}

}  // namespace Utils::Engine::ScreenDistribution
