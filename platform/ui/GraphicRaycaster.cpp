#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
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

struct Walk {
  std::vector<Graphic*> graphics;
};

// Graphics in drawing order; nested canvases are left to their own raycasters.
void Collect(Transform* t, bool root, Walk& walk) {
  GameObject* g = t->gameObject();
  if (!g->activeInHierarchy()) return;
  if (!root && g->GetComponent<Canvas>()) return;
  for (auto* graphic : g->GetComponents<Graphic>()) walk.graphics.push_back(graphic);
  for (Transform* child : t->children()) Collect(child, false, walk);
}

}  // namespace

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  Camera* camera = eventCamera();
  Vector2 position = eventData.position;
  if (camera) {
    Rect pixels = camera->pixelRect();
    if (!pixels.Contains(position)) return;
  }
  Walk walk;
  Collect(transform(), true, walk);
  struct Hit {
    Graphic* graphic;
    int depth;
  };
  std::vector<Hit> hits;
  for (std::size_t i = 0; i < walk.graphics.size(); ++i) {
    Graphic* graphic = walk.graphics[i];
    if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    if (!graphic->Raycast(position, camera)) continue;
    if (ignoreReversedGraphics) {
      Vector3 facing = graphic->transform()->rotation() * Vector3::forward();
      Vector3 view = camera ? camera->transform()->rotation() * Vector3::forward() : Vector3::forward();
      if (Vector3::Dot(view, facing) <= 0) continue;
    }
    hits.push_back({graphic, static_cast<int>(i)});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
  for (const Hit& hit : hits) {
    RaycastResult r;
    r.gameObject = hit.graphic->gameObject();
    r.module = this;
    r.depth = hit.depth;
    r.sortingLayer = canvas->sortingLayerID;
    r.sortingOrder = canvas->sortingOrder;
    r.screenPosition = position;
    r.index = static_cast<float>(results.size());
    Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(hit.graphic->rectTransform(), position,
                                                                 camera, world)) {
      r.worldPosition = world;
      if (camera) r.distance = Vector3::Distance(camera->transform()->position(), world);
    }
    r.worldNormal = -(hit.graphic->transform()->rotation() * Vector3::forward());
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
