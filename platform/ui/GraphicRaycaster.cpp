#include "platform/ui/GraphicRaycaster.h"
#include "platform/runtime/FastCast.h"

#include <algorithm>
#include <array>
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
  Quaternion rotation;
  Rect rect;
  bool blocksRaycasts;
  // Its objects with raycast filters: filterObjects[filterBegin, filterEnd).
  std::size_t filterBegin, filterEnd;
};

// The enabled canvases' objects, where the walk stops at nested canvases.
class CanvasObjects {
 public:
  CanvasObjects() {
    const auto& all = Canvas::allCanvases();
    count_ = all.size();
    if (count_ <= few_.size()) {
      for (std::size_t i = 0; i < count_; ++i) few_[i] = all[i]->gameObject();
    } else {
      for (Canvas* c : all) many_.insert(c->gameObject());
    }
  }
  std::size_t size() const { return count_; }
  bool Contains(const GameObject* g) const {
    if (count_ > few_.size()) return many_.count(g) != 0;
    for (std::size_t i = 0; i < count_; ++i)
      if (few_[i] == g) return true;
    return false;
  }

 private:
  std::size_t count_ = 0;
  std::array<const GameObject*, 16> few_{};
  std::unordered_set<const GameObject*> many_;
};

bool HasRaycastFilter(const GameObject* g) {
  for (int i = 0; i < g->componentCount(); ++i)
    if (FastCast<const CanvasRaycastFilter>(g->GetComponentAt(i))) return true;
  return false;
}

// Where the search for raycast filters above a graphic ends (after this object's own).
bool EndsFilterSearch(const GameObject* g) {
  auto* c = g->GetComponent<Canvas>();
  return c && (c->overrideSorting || c->isRootCanvas());
}

// What the full test of a graphic needs from its parents, found once per object on the way down
// (and only for the objects above a graphic under the ray): the world rotation as
// Transform::rotation() computes it, the canvas groups' block as CanvasGroupsAbove finds it, and
// the raycast filters in the order Graphic::Raycast meets them.
struct Level {
  Transform* transform;
  Quaternion rotation;
  bool blocksRaycasts;
  bool hasFilter;
  bool endsFilterSearch;
};

// One walk down the canvas: the pointer's ray is carried into each object's local space and
// each rectangle is made from its parent's, so every graphic costs a few multiplications.
struct Walk {
  const CanvasObjects* canvases;
  Transform* self;
  std::vector<Candidate> candidates;
  std::vector<Level> path;
  std::size_t resolved = 0;  // path[0, resolved) is filled in
  std::vector<const GameObject*> filterObjects;
  bool aboveKnown = false;
  std::vector<const GameObject*> filtersAbove;  // above the canvas, when its own search goes on
  int order = 0;

  void Clear() {
    candidates.clear();
    path.clear();
    resolved = 0;
    filterObjects.clear();
    aboveKnown = false;
    filtersAbove.clear();
    order = 0;
  }

  void Resolve() {
    for (; resolved < path.size(); ++resolved) {
      Level& level = path[resolved];
      Transform* t = level.transform;
      GameObject* g = t->gameObject();
      bool parentBlocks;
      if (resolved == 0) {
        level.rotation = t->rotation();
        parentBlocks = t->parent() ? CanvasGroupsAbove(t->parent()).blocksRaycasts : true;
      } else {
        const Level& up = path[resolved - 1];
        level.rotation = (up.rotation * t->localRotation()).normalized();
        parentBlocks = up.blocksRaycasts;
      }
      bool blocks = true, stop = false;
      for (int i = 0; i < g->componentCount(); ++i) {
        auto* group = FastCast<CanvasGroup>(g->GetComponentAt(i));
        if (!group || !group->enabled()) continue;
        blocks = blocks && group->blocksRaycasts;
        if (group->ignoreParentGroups) stop = true;
      }
      level.blocksRaycasts = blocks && (stop || parentBlocks);
      level.hasFilter = HasRaycastFilter(g);
      level.endsFilterSearch = EndsFilterSearch(g);
    }
  }

  void AddCandidate(Graphic* graphic, int depth, const Rect& rect) {
    Resolve();
    std::size_t begin = filterObjects.size();
    bool ended = false;
    for (std::size_t i = path.size(); i-- > 0;) {
      const Level& level = path[i];
      if (level.hasFilter) filterObjects.push_back(level.transform->gameObject());
      if (level.endsFilterSearch) {
        ended = true;
        break;
      }
    }
    if (!ended) {
      if (!aboveKnown) {
        aboveKnown = true;
        for (Transform* t = self->parent(); t; t = t->parent()) {
          GameObject* g = t->gameObject();
          if (HasRaycastFilter(g)) filtersAbove.push_back(g);
          if (EndsFilterSearch(g)) break;
        }
      }
      filterObjects.insert(filterObjects.end(), filtersAbove.begin(), filtersAbove.end());
    }
    const Level& own = path.back();
    candidates.push_back(
        {graphic, depth, own.rotation, rect, own.blocksRaycasts, begin, filterObjects.size()});
  }

  void Visit(Transform* t, Vector3 origin, Vector3 direction, const Rect& parentRect, bool root) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    if (!root && canvases->size() > 1 && canvases->Contains(g)) return;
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
    path.push_back({t, {}, true, false, false});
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
        AddCandidate(graphic, depth, r);
      }
    }
    for (Transform* child : t->children()) Visit(child, o, d, r, false);
    path.pop_back();
    resolved = std::min(resolved, path.size());
  }
};

// The walk's lists, kept between raycasts; a raycast made inside another (from a graphic's own
// test) gets fresh ones. Per thread, not per world: scratch space, cleared before each use.
class WalkLease {
 public:
  WalkLease() : walk_(inUse_ ? &own_ : &spare_) {
    if (walk_ == &spare_) inUse_ = true;
    walk_->Clear();
  }
  ~WalkLease() {
    if (walk_ == &spare_) inUse_ = false;
  }
  WalkLease(const WalkLease&) = delete;
  WalkLease& operator=(const WalkLease&) = delete;
  Walk& operator*() { return *walk_; }

 private:
  static thread_local Walk spare_;
  static thread_local bool inUse_;
  Walk own_;
  Walk* walk_;
};

thread_local Walk WalkLease::spare_;
thread_local bool WalkLease::inUse_ = false;

}  // namespace

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
  auto* canvas = gameObject()->GetComponent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return;
  Camera* camera = eventCamera();
  Vector2 position = eventData.position;
  if (camera && !camera->pixelRect().Contains(position)) return;
  Ray ray = RectTransformUtility::ScreenPointRay(position, camera);
  CanvasObjects canvases;
  WalkLease lease;
  Walk& walk = *lease;
  walk.canvases = &canvases;
  // The walk starts in the canvas's parent space.
  Transform* self = transform();
  walk.self = self;
  Vector3 origin = ray.origin, direction = ray.direction;
  if (Transform* parent = self->parent()) {
    origin = parent->InverseTransformPoint(origin);
    direction = parent->InverseTransformVector(direction);
  }
  auto* parentRect = self->parent() ? dynamic_cast<RectTransform*>(self->parent()) : nullptr;
  walk.Visit(self, origin, direction, parentRect ? parentRect->rect() : Rect(), true);
  if (walk.candidates.empty()) return;

  // Topmost first: the walk met them in drawing order, each deeper than the one before.
  std::reverse(walk.candidates.begin(), walk.candidates.end());
  bool viewKnown = false;
  Vector3 view = Vector3::forward(), cameraPosition;
  for (const Candidate& hit : walk.candidates) {
    Graphic* graphic = hit.graphic;
    if (!graphic->isActiveAndEnabled()) continue;
    // The full test (masks, canvas groups, the graphic's own rule) for what lies under the ray,
    // told what the walk found on the way.
    GraphicRaycastHint hint;
    hint.graphic = graphic;
    hint.screenPoint = position;
    hint.camera = camera;
    hint.ray = ray;
    hint.rotation = hit.rotation;
    hint.rect = hit.rect;
    hint.blocksRaycasts = hit.blocksRaycasts;
    hint.filterObjects = walk.filterObjects.data() + hit.filterBegin;
    hint.filterCount = hit.filterEnd - hit.filterBegin;
    GraphicRaycastHint* outer = Graphic::SwapRaycastHint(&hint);
    bool hitsGraphic = graphic->Raycast(position, camera);
    Graphic::SwapRaycastHint(outer);
    if (!hitsGraphic) continue;
    if (!viewKnown && camera) {
      Transform* ct = camera->transform();
      view = ct->rotation() * Vector3::forward();
      cameraPosition = ct->position();
    }
    viewKnown = true;
    Vector3 facing = hit.rotation * Vector3::forward();
    if (ignoreReversedGraphics && Vector3::Dot(view, facing) <= 0) continue;
    RaycastResult r;
    r.gameObject = graphic->gameObject();
    r.module = this;
    r.depth = hit.depth;
    r.sortingLayer = canvas->sortingLayerID;
    r.sortingOrder = canvas->sortingOrder;
    r.screenPosition = position;
    r.index = static_cast<float>(results.size());
    Vector3 world;
    bool onPlane = hint.worldKnown;
    if (onPlane)
      world = hint.world;
    else
      onPlane = RectTransformUtility::ScreenPointToWorldPointInRectangle(graphic->rectTransform(), position,
                                                                         camera, world);
    if (onPlane) {
      r.worldPosition = world;
      if (camera) r.distance = Vector3::Distance(cameraPosition, world);
    }
    r.worldNormal = -facing;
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
