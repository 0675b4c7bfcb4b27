#include "platform/ui/ScreenPoint.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

std::optional<Vector2> ScreenPointOf(const GameObject* object) {
  if (!object || !object->IsAlive() || !object->activeInHierarchy()) return std::nullopt;
  if (auto* rect = dynamic_cast<RectTransform*>(object->transform())) {
    if (auto* canvas = object->GetComponentInParent<Canvas>()) {
      Vector3 corners[4];
      rect->GetWorldCorners(corners);
      Vector3 centre = (corners[0] + corners[2]) * 0.5f;
      Camera* camera = canvas->eventCamera();
      if (!camera) return Vector2(centre);
      return Vector2(camera->WorldToScreenPoint(centre));
    }
  }
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Vector3 centre = object->transform()->position();
  if (auto* collider = object->GetComponent<Collider>())
    centre = collider->bounds().center;
  else if (auto* collider2D = object->GetComponent<Collider2D>())
    centre = collider2D->bounds().center;
  return Vector2(camera->WorldToScreenPoint(centre));
}

}  // namespace Engine
