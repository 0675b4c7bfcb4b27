#include "platform/ui/GraphicRaycaster.h"
#include "platform/runtime/FastCast.h"

#include <algorithm>
#include <unordered_set>

#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

Camera* GraphicRaycaster::eventCamera() const {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  return canvas ? canvas->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  if (canvas && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay)
    return canvas->sortingOrder;
  return BaseRaycaster::sortOrderPriority();
}

int GraphicRaycaster::renderOrderPriority() const {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  if (canvas && canvas->rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay)
    return canvas->rootCanvas()->sortingOrder;
  return BaseRaycaster::renderOrderPriority();
}

namespace {

struct Candidate {
  Graphic* graphic;
  int depth;
};

// One walk down the canvas: the pointer's ray is carried into each object's local space and
// each rectangle is made from its parent's, so every graphic costs a few multiplications.
struct Walk {
  const std::unordered_set<const GameObject*>* canvases;
  std::vector<Candidate> candidates;
  int order = 0;

  void Visit(Transform* t, Vector3 origin, Vector3 direction, const Rect& parentRect, bool root) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    if (!root && canvases->size() > 1 && canvases->count(g)) return;
    Vector3 o = origin - t->localPosition();
    Vector3 d = direction;
    // Most UI objects are neither turned nor scaled: skip that arithmetic for them.
    Quaternion q = t->localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0) {
      Quaternion inverse = Quaternion::Inverse(q);
      o = inverse * o;
      d = inverse * d;
    }
    Vector3 s = t->localScale();
    if (s.x != 1 || s.y != 1 || s.z != 1) {
      auto unscale = [&](Vector3 v) {
        return Vector3(s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0);
      };
      o = unscale(o);
      d = unscale(d);
    }
    auto* rt = FastCast<RectTransform>(t);
    Rect r = rt ? rt->RectInParent(parentRect) : Rect();
    if (const auto* graphics = Graphic::EnabledOn(g)) {
      for (Graphic* graphic : *graphics) {
        int depth = order++;
        if (!graphic->raycastTarget || !rt || d.z == 0) continue;
        float along = -o.z / d.z;
        Vector3 p = o + d * along;
        const Vector4& pad = graphic->raycastPadding;
        if (p.x < r.xMin() - pad.x || p.x > r.xMax() + pad.z || p.y < r.yMin() - pad.y ||
            p.y > r.yMax() + pad.w)
          continue;
        candidates.push_back({graphic, depth});
      }
    }
    for (Transform* child : t->children()) Visit(child, o, d, r, false);
  }
};

}  // namespace

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  Camera* camera = eventCamera();
  Vector2 position = eventData.position;
  if (camera && !camera->pixelRect().Contains(position)) return;
  Ray ray = camera ? camera->ScreenPointToRay(Vector3(position.x, position.y, 0))
                   : Ray(Vector3(position.x, position.y, -100), Vector3::forward());
  std::unordered_set<const GameObject*> canvases;
  for (Canvas* c : Canvas::allCanvases()) canvases.insert(c->gameObject());
  Walk walk;
  walk.canvases = &canvases;
  // The walk starts in the canvas's parent space.
  Transform* self = transform();
  Vector3 origin = ray.origin, direction = ray.direction;
  if (Transform* parent = self->parent()) {
    origin = parent->InverseTransformPoint(origin);
    direction = parent->InverseTransformVector(direction);
  }
  auto* parentRect = self->parent() ? dynamic_cast<RectTransform*>(self->parent()) : nullptr;
  walk.Visit(self, origin, direction, parentRect ? parentRect->rect() : Rect(), true);

  std::stable_sort(walk.candidates.begin(), walk.candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.depth > b.depth; });
  for (const Candidate& hit : walk.candidates) {
    Graphic* graphic = hit.graphic;
    // The full test (masks, canvas groups, the graphic's own rule) for what lies under the ray.
    if (!graphic->isActiveAndEnabled() || !graphic->Raycast(position, camera)) continue;
    if (ignoreReversedGraphics) {
      Vector3 facing = graphic->transform()->rotation() * Vector3::forward();
      Vector3 view = camera ? camera->transform()->rotation() * Vector3::forward() : Vector3::forward();
      if (Vector3::Dot(view, facing) <= 0) continue;
    }
    RaycastResult r;
    r.gameObject = graphic->gameObject();
    r.module = this;
    r.depth = hit.depth;
    r.sortingLayer = canvas->sortingLayerID;
    r.sortingOrder = canvas->sortingOrder;
    r.screenPosition = position;
    r.index = static_cast<float>(results.size());
    Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), position, camera,
                                                                 world)) {
      r.worldPosition = world;
      if (camera) r.distance = Vector3::Distance(camera->transform()->position(), world);
    }
    r.worldNormal = -(graphic->transform()->rotation() * Vector3::forward());
    results.push_back(r);
  }
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAt(Vector2 screenPoint) {
  PointerEventData data(EventSystem::current());
  data.position = screenPoint;
  std::vector<RaycastResult> results;
  Raycast(data, results);
  return results;
}

}  // namespace Engine
