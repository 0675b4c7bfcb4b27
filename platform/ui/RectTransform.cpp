/*
 * Keeps a UI rectangle's anchored position and its transform's local position in agreement. Sync
 * reads the local position into anchored_, Place writes anchored_ back out, and synced_ with
 * syncedParent_ record the state on which the two last agreed. Setters for anchors, pivot and size
 * go through ChangeRect, which syncs, applies the change, places the result and reports a new size
 * to components. Sizes are worked out from the parent chain on demand. The static helpers at the
 * end cast a ray through a screen point onto a rectangle's plane.
 */
#include "platform/ui/RectTransform.h"

#include <functional>
#include <vector>

#include "platform/runtime/Geometry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

namespace Engine {

// The cast runs again only when the parent pointer changes. With no parent, or a parent that is a
// plain transform, the result is a default Rect.
Rect RectTransform::ParentRect() const {
  const Transform* p = parent();
  if (p != parentSeen_) {
    parentSeen_ = p;
    parentRect_ = dynamic_cast<const RectTransform*>(p);
  }
  return parentRect_ ? parentRect_->rect() : Rect();
}

// The point in the parent's space from which anchored_ is measured. For a parent of 400 by 200
// about its centre, anchors (0, 0) to (1, 0) and pivot (0.5, 0) give (-200 + 400 * 0.5, -100) =
// (0, -100).
Vector2 RectTransform::AnchorReference(const Rect& p) const {
  return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

// Although const, this can move the transform: a new parent with an untouched local position
// places this rectangle and its descendants again. A local position that differs from synced_
// means a plain setter ran, so anchored_ is derived again from it.
void RectTransform::Sync() const {
  Vector3 local = localPosition();
  bool moved = !everSynced_ || local.x != synced_.x || local.y != synced_.y || local.z != synced_.z;
  if (parent() != syncedParent_ && everSynced_ && !moved) {
    // A new parent with the local values kept (instantiate, or SetParent without keeping the
    // world placement): the anchored position stays and the rectangle follows the new anchors.
    syncedParent_ = parent();
    auto* self = const_cast<RectTransform*>(this);
    self->Place();
    // The rectangle follows the new parent's, and so do the children placed on it.
    std::function<void(RectTransform*)> placeChildren = [&placeChildren](RectTransform* rect) {
      for (Transform* child : rect->children())
        if (auto* r = dynamic_cast<RectTransform*>(child)) {
          // Takes in a plain move of the child first, since Place would overwrite it.
          r->Sync();
          r->Place();
          placeChildren(r);
        }
    };
    placeChildren(self);
    return;
  }
  syncedParent_ = parent();
  if (!moved) return;
  Vector2 ref = AnchorReference(ParentRect());
  anchored_ = {local.x - ref.x, local.y - ref.y};
  synced_ = local;
  everSynced_ = true;
}

void RectTransform::Place() {
  Vector2 ref = AnchorReference(ParentRect());
  Vector3 local = localPosition();
  Vector3 placed(ref.x + anchored_.x, ref.y + anchored_.y, local.z);
  if (placed.x != local.x || placed.y != local.y) SetLocalPosition(placed);
  // Recorded after the write, so the next Sync doesn't take this placement for an outside move.
  synced_ = localPosition();
  syncedParent_ = parent();
  everSynced_ = true;
}

void RectTransform::ChangeRect(const std::function<void()>& change) {
  // Outside moves, here and in the direct children, must be read while the old anchors, pivot and
  // size still hold; afterwards the same local position would give another anchored position.
  Sync();
  std::vector<RectTransform*> kids;
  for (Transform* child : children())
    if (auto* r = dynamic_cast<RectTransform*>(child)) {
      r->Sync();
      kids.push_back(r);
    }
  Rect before = rect();
  if (change) {
    change();
    MarkPlacementChanged();
  }
  Place();
  Rect after = rect();
  // The rectangle is in its own local space, so a change that only shifts it leaves the children's
  // reference points alone.
  if (after == before) return;
  for (RectTransform* r : kids) r->ChangeRect(nullptr);
  // Children re-read their rectangles from this one, so only the change made here tells them.
  if (change) NotifyDimensionsChanged(after.width != before.width, after.height != before.height);
}

// Width and height travel down separately: a child hears of an axis only if its anchors differ on
// it, and the walk stops once neither is left. A pivot change arrives with both false.
void RectTransform::NotifyDimensionsChanged(bool width, bool height) {
  if (!width && !height) return;
  GameObject* g = gameObject();
  if (g && g->activeInHierarchy())
    for (Component* c : g->GetComponents<Component>()) c->OnRectTransformDimensionsChange();
  for (Transform* child : children())
    if (auto* r = dynamic_cast<RectTransform*>(child))
      r->NotifyDimensionsChanged(width && r->anchorMin_.x != r->anchorMax_.x,
                                 height && r->anchorMin_.y != r->anchorMax_.y);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v.x == anchorMin_.x && v.y == anchorMin_.y) return;
  ChangeRect([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  if (v.x == anchorMax_.x && v.y == anchorMax_.y) return;
  ChangeRect([&] { anchorMax_ = v; });
}
void RectTransform::SetPivot(Vector2 v) {
  if (v.x == pivot_.x && v.y == pivot_.y) return;
  ChangeRect([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  if (v.x == sizeDelta_.x && v.y == sizeDelta_.y) return;
  ChangeRect([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  // Needed before the comparison, as anchored_ may be out of date after a plain move.
  Sync();
  if (v.x == anchored_.x && v.y == anchored_.y) return;
  anchored_ = v;
  Place();
}

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Sync();
  anchored_ = {v.x, v.y};
  Vector3 local = localPosition();
  // Place keeps the z it finds, so the new depth is written first.
  SetLocalPosition({local.x, local.y, v.z});
  Place();
}

Rect RectTransform::rect() const { return RectInParent(ParentRect()); }

Rect RectTransform::RectInParent(const Rect& p) const {
  Vector2 size(p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
               p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y);
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

Vector2 RectTransform::offsetMin() const {
  Vector2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  Vector2 a = anchoredPosition();
  ChangeRect([&] {
    sizeDelta_ = sizeDelta_ - offset;
    anchored_ = a + Vector2(offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y));
  });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  Vector2 a = anchoredPosition();
  ChangeRect([&] {
    sizeDelta_ = sizeDelta_ + offset;
    anchored_ = a + Vector2(offset.x * pivot_.x, offset.y * pivot_.y);
  });
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  Sync();
  GetLocalCorners(corners);
  for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

// Solves size = parentSize * anchorSpan + sizeDelta: a target of 50 when stretched across 300
// needs 50 - 300 = -250.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Rect p = ParentRect();
  float parentSize = i == 0 ? p.width : p.height;
  float anchorSpan = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
  Vector2 delta = sizeDelta_;
  if (i == 0)
    delta.x = size - parentSize * anchorSpan;
  else
    delta.y = size - parentSize * anchorSpan;
  SetSizeDelta(delta);
}

// Both anchors on the axis collapse onto the edge, so sizeDelta is the size itself. Top with inset
// 10, size 40 and pivot 0.5 gives a.y = -10 - 20 = -30.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  Sync();
  Vector2 a = anchored_;
  ChangeRect([&] {
    if (vertical) {
      anchorMin_.y = anchorMax_.y = anchor;
      sizeDelta_.y = size;
      a.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    } else {
      anchorMin_.x = anchorMax_.x = anchor;
      sizeDelta_.x = size;
      a.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    }
    anchored_ = a;
  });
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
  worldPoint = Vector3();
  if (!rect) return false;
  return RayToWorldPointInRectangle(ScreenPointRay(screenPoint, camera), camera != nullptr, rect->rotation(),
                                    rect->position(), worldPoint);
}

Ray RectTransformUtility::ScreenPointRay(Vector2 screenPoint, const Camera* camera) {
  return camera ? camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0))
                : Ray(Vector3(screenPoint.x, screenPoint.y, -100), Vector3::forward());
}

bool RectTransformUtility::RayToWorldPointInRectangle(const Ray& ray, bool fromCamera, Quaternion rotation,
                                                      Vector3 position, Vector3& worldPoint) {
  worldPoint = Vector3();
  // For an unrotated rectangle at z = 0 and an overlay ray from z = -100, the normal is (0, 0,
  // -1), along is -1 and enter is -100 / -1 = 100.
  Plane plane(rotation * Vector3::back(), position);
  float enter = 0;
  float along = Vector3::Dot(ray.direction, plane.normal);
  if (std::fabs(along) < 1e-7f) return false;
  enter = (-Vector3::Dot(ray.origin, plane.normal) - plane.distance) / along;
  // Behind a camera counts as a miss; an overlay ray accepts a negative distance, which reaches
  // rectangles at z below -100.
  if (fromCamera && enter < 0) return false;
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
  localPoint = Vector2();
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = Vector2(rect->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  Rect r = rect->rect();
  // The edges are inclusive, so a point on a border shared by two rectangles is inside both.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (!camera) return Vector2(worldPoint);
  return Vector2(camera->WorldToScreenPoint(worldPoint));
}

}  // namespace Engine
