/*
 * Keeps the lists of enabled colliders and computes their world shapes, bounds and hits. Enabling
 * a collider caches its rigid body and adds it to its list; disabling undoes both. World shapes
 * are worked out from the transform on every call, so results follow a moved object with nothing
 * to refresh. The 3D shapes each do their own ray and point tests, while the 2D base class handles
 * them all as a circle or a polygon that the subclass supplies.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine {

namespace detail {
namespace {
// Plain pointers that own nothing: OnEnable adds a collider and OnDisable must take it out before
// it goes away.
PerWorld<std::vector<Collider*>> colliders3D;
PerWorld<std::vector<Collider2D*>> colliders2D;
}  // namespace

std::vector<Collider*>& Colliders3D() { return *colliders3D; }
std::vector<Collider2D*>& Colliders2D() { return *colliders2D; }
}  // namespace detail

namespace {

// A mirrored object has a negative scale, which must not turn extents negative: scale (-2, 1, 1)
// gives (2, 1, 1).
Vector3 AbsScale(const Transform* t) {
  Vector3 s = t->lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

}  // namespace

// A default-made hit has no collider, so these accessors return null for it.
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// The body is looked up when the collider is enabled on an active object and again whenever
// that can change it: a re-parenting of its object or a parent (the collider is told), a body
// enabled above it (the body tells its colliders) or the cached body destroyed (its handle
// empties). A collider that is off looks its body up on every call.
void Collider::OnEnable() {
  Physics::Install();
  body_.Keep(*gameObject());
  detail::Colliders3D().push_back(this);
}
// Once the body is dropped, attachedRigidbody looks it up on every call. std::erase keeps the
// order of the remaining colliders and does nothing if this one is absent.
void Collider::OnDisable() {
  body_.Drop();
  std::erase(detail::Colliders3D(), this);
}
// Without the check, re-parenting a disabled collider would start caching a body for it.
void Collider::OnTransformParentChanged() {
  if (body_.kept()) body_.Keep(*gameObject());
}
Rigidbody* Collider::attachedRigidbody() const { return body_.Get(*gameObject()); }
// This body may now be nearer than the one a collider has cached. Each collider repeats its own
// search, so one with a closer body in between keeps that one.
void Rigidbody::OnEnable() {
  for (Collider* c : GetComponentsInChildren<Collider>(true))
    if (c->body_.kept()) c->body_.Keep(*c->gameObject());
}
// Liveness is tested first, so the later calls are not made on a destroyed collider.
bool Collider::isQueryable() const { return IsAlive() && enabled() && gameObject()->activeInHierarchy(); }

// On a miss `hit` keeps its former contents.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  auto found = Intersect(ray, maxDistance);
  if (found) hit = *found;
  return found.has_value();
}

Bounds BoxCollider::bounds() const {
  const Transform* t = transform();
  Vector3 half = Vector3::Scale(size * 0.5f, AbsScale(t));
  Quaternion r = t->rotation();
  Vector3 c = t->TransformPoint(center);
  // Unturned, the box lies along the axes.
  if (r.x == 0 && r.y == 0 && r.z == 0)
    return Bounds(c, Vector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)) * 2);
  // The three turned half axes; adding their absolute parts gives the half size of the upright box
  // around them. A cube of size 2 turned 45 degrees about z has half axes (0.71, 0.71, 0), (-0.71,
  // 0.71, 0) and (0, 0, 1), so e is about (1.41, 1.41, 1).
  Vector3 ax = r * Vector3(half.x, 0, 0), ay = r * Vector3(0, half.y, 0), az = r * Vector3(0, 0, half.z);
  Vector3 e(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
            std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
            std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
  return Bounds(c, e * 2);
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Transform* t = transform();
  Vector3 half = Vector3::Scale(size * 0.5f, AbsScale(t));
  Vector3 c = t->TransformPoint(center);
  Quaternion r = t->rotation();
  auto distance = Geometry::RayOrientedBox(ray, c, r, half);
  if (!distance || *distance > maxDistance) return std::nullopt;
  RaycastHit hit;
  hit.collider = const_cast<BoxCollider*>(this);
  hit.distance = *distance;
  hit.point = ray.GetPoint(*distance);
  // The face whose plane holds the point gives the normal.
  Vector3 local = Quaternion::Inverse(r) * (hit.point - c);
  // Compares shares of the half size, since raw offsets would mislead on an uneven box: with half
  // (2, 1, 1) and local (1.5, 1, 0) the shares are 0.75, 1 and 0, so y wins although x is larger.
  float rx = half.x > 0 ? std::fabs(local.x) / half.x : 0, ry = half.y > 0 ? std::fabs(local.y) / half.y : 0,
        rz = half.z > 0 ? std::fabs(local.z) / half.z : 0;
  Vector3 n = rx >= ry && rx >= rz ? Vector3(local.x < 0 ? -1.0f : 1.0f, 0, 0)
              : ry >= rz           ? Vector3(0, local.y < 0 ? -1.0f : 1.0f, 0)
                                   : Vector3(0, 0, local.z < 0 ? -1.0f : 1.0f);
  // A ray that starts inside meets no face, so its normal points back along the ray. Otherwise the
  // local normal is turned into the world.
  hit.normal = *distance == 0 ? -ray.direction : r * n;
  return hit;
}

// Undoes only position and rotation, because `half` already includes the scale. Points on a face
// count as inside.
bool BoxCollider::Contains(Vector3 worldPoint) const {
  const Transform* t = transform();
  Vector3 half = Vector3::Scale(size * 0.5f, AbsScale(t));
  Vector3 local = Quaternion::Inverse(t->rotation()) * (worldPoint - t->TransformPoint(center));
  return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

Vector3 SphereCollider::worldCenter() const { return transform()->TransformPoint(center); }

// A sphere stays a sphere under uneven scale, sized by the largest part: radius 0.5 with scale (1,
// 3, 2) gives 1.5.
float SphereCollider::worldRadius() const {
  Vector3 s = AbsScale(transform());
  return radius * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const { return Bounds(worldCenter(), Vector3::one() * (2 * worldRadius())); }

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
  Vector3 c = worldCenter();
  auto distance = Geometry::RaySphere(ray, c, worldRadius());
  if (!distance || *distance > maxDistance) return std::nullopt;
  RaycastHit hit;
  hit.collider = const_cast<SphereCollider*>(this);
  hit.distance = *distance;
  hit.point = ray.GetPoint(*distance);
  // At distance 0 the point may be the center itself, which has no outward direction to normalize.
  hit.normal = *distance == 0 ? -ray.direction : (hit.point - c).normalized();
  return hit;
}

bool SphereCollider::Contains(Vector3 worldPoint) const {
  float r = worldRadius();
  return (worldPoint - worldCenter()).sqrMagnitude() <= r * r;
}

// With radius 0.5, height 2, direction 1 and scale (1, 2, 3), the radius is 0.5 * 3 = 1.5 and half
// is 2 * 2 * 0.5 - 1.5 = 0.5. The segment is 1 long and the whole capsule 4 high. When the radius
// uses up the height, half becomes 0 and both ends coincide. A direction outside 0 to 2 is
// clamped.
CapsuleCollider::WorldShape CapsuleCollider::worldShape() const {
  const Transform* t = transform();
  Vector3 s = AbsScale(t);
  int axis = std::clamp(direction, 0, 2);
  float along = s[axis];
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  WorldShape shape;
  shape.radius = std::fabs(radius) * across;
  float half = std::max(0.0f, std::fabs(height) * along * 0.5f - shape.radius);
  Vector3 localAxis;
  localAxis[axis] = 1;
  Vector3 c = t->TransformPoint(center);
  Vector3 d = t->rotation() * localAxis;
  shape.start = c - d * half;
  shape.end = c + d * half;
  return shape;
}

// Projects p onto the segment and clamps to its ends. A segment of almost no length counts as a
// point, which avoids dividing by zero.
Vector3 CapsuleCollider::WorldShape::ClosestOnSegment(Vector3 p) const {
  Vector3 ab = end - start;
  float len2 = ab.sqrMagnitude();
  if (len2 < 1e-12f) return start;
  float f = std::clamp(Vector3::Dot(p - start, ab) / len2, 0.0f, 1.0f);
  return start + ab * f;
}

Bounds CapsuleCollider::bounds() const {
  WorldShape shape = worldShape();
  Vector3 r = Vector3::one() * shape.radius;
  Bounds b((shape.start + shape.end) * 0.5f, Vector3());
  b.SetMinMax(Vector3::Min(shape.start, shape.end) - r, Vector3::Max(shape.start, shape.end) + r);
  return b;
}

std::optional<RaycastHit> CapsuleCollider::Intersect(const Ray& ray, float maxDistance) const {
  WorldShape shape = worldShape();
  float r = shape.radius;
  Vector3 o = ray.origin, rd = ray.direction;
  // A capsule without thickness is never hit; the side normal below also divides by r.
  if (r <= 0) return std::nullopt;
  RaycastHit hit;
  hit.collider = const_cast<CapsuleCollider*>(this);
  // Starts inside: distance keeps its default of 0, whatever maxDistance is.
  if ((o - shape.ClosestOnSegment(o)).sqrMagnitude() <= r * r) {
    hit.point = o;
    hit.normal = -rd;
    return hit;
  }
  // The side: an infinite cylinder about the segment. The origin is outside the capsule, so
  // where the ray enters the cylinder within the segment's length it enters the capsule; where
  // it enters beyond an end, it can only enter through that end's cap.
  Vector3 ba = shape.end - shape.start, oa = o - shape.start;
  float baba = Vector3::Dot(ba, ba);
  float bard = Vector3::Dot(ba, rd), baoa = Vector3::Dot(ba, oa);
  // The terms here assume that rd has length 1. `a` is baba times the squared sine of the angle
  // between ray and axis, so it nears 0 when they are parallel; the test below is therefore
  // relative to baba.
  float a = baba - bard * bard;
  bool startCap;
  if (baba > 1e-12f && a > 1e-9f * baba) {
    float b = baba * Vector3::Dot(oa, rd) - baoa * bard;
    float c = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
    float h = b * b - a * c;
    // Both caps lie within the infinite cylinder, so a ray that misses it misses the whole
    // capsule.
    if (h < 0) return std::nullopt;
    float t = (-b - std::sqrt(h)) / a;
    // The place along the axis, scaled by the squared length: 0 at the start and baba at the end.
    // For a segment 2 long, baba is 4 and y = 3 means three quarters of the way.
    float y = baoa + t * bard;
    if (y > 0 && y < baba) {
      if (t < 0 || t > maxDistance) return std::nullopt;
      hit.distance = t;
      hit.point = ray.GetPoint(t);
      // Subtracting the nearest axis point leaves a vector of length r, so dividing by r makes it
      // a unit normal.
      hit.normal = (oa + rd * t - ba * (y / baba)) / r;
      return hit;
    }
    startCap = y <= 0;
  } else {
    // Along the axis (or a sphere): the cap it meets first.
    startCap = bard >= 0;
  }
  Vector3 end = startCap ? shape.start : shape.end;
  Vector3 oc = o - end;
  float b = Vector3::Dot(oc, rd), c = Vector3::Dot(oc, oc) - r * r;
  float h = b * b - c;
  if (h < 0) return std::nullopt;
  // The nearer crossing of the cap's sphere. The origin is outside it, so a negative t means that
  // the sphere lies behind the ray.
  float t = -b - std::sqrt(h);
  if (t < 0 || t > maxDistance) return std::nullopt;
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = (hit.point - end).normalized();
  return hit;
}

bool CapsuleCollider::Contains(Vector3 worldPoint) const {
  WorldShape shape = worldShape();
  return (worldPoint - shape.ClosestOnSegment(worldPoint)).sqrMagnitude() <= shape.radius * shape.radius;
}

// Beyond the surface, the point is pulled back along the line to its nearest axis point. Inner
// points return first, so `away` is never zero when it is normalized.
Vector3 CapsuleCollider::ClosestPoint(Vector3 worldPoint) const {
  WorldShape shape = worldShape();
  Vector3 axisPoint = shape.ClosestOnSegment(worldPoint);
  Vector3 away = worldPoint - axisPoint;
  if (away.sqrMagnitude() <= shape.radius * shape.radius) return worldPoint;
  return axisPoint + away.normalized() * shape.radius;
}

// Kept as Collider's body is.
void Collider2D::OnEnable() {
  Physics::Install();
  body_.Keep(*gameObject());
  detail::Colliders2D().push_back(this);
}
void Collider2D::OnDisable() {
  body_.Drop();
  std::erase(detail::Colliders2D(), this);
}
void Collider2D::OnTransformParentChanged() {
  if (body_.kept()) body_.Keep(*gameObject());
}
Rigidbody2D* Collider2D::attachedRigidbody() const { return body_.Get(*gameObject()); }
void Rigidbody2D::OnEnable() {
  for (Collider2D* c : GetComponentsInChildren<Collider2D>(true))
    if (c->body_.kept()) c->body_.Keep(*c->gameObject());
}
bool Collider2D::isQueryable() const { return IsAlive() && enabled() && gameObject()->activeInHierarchy(); }

// For a polygon this is the mean of its corners, not its center of area: extra points along one
// edge pull it that way. Without corners it is the object's position.
Vector2 Collider2D::WorldCenter() const {
  if (IsCircle()) return Vector2(transform()->TransformPoint(Vector3(offset.x, offset.y, 0)));
  auto poly = WorldPolygon();
  if (poly.empty()) return Vector2(transform()->position());
  Vector2 sum;
  for (auto p : poly) sum += p;
  return sum / static_cast<float>(poly.size());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (IsCircle()) return Geometry::PointInCircle(point, WorldCenter(), WorldRadius());
  auto poly = WorldPolygon();
  // Fewer than three corners enclose nothing.
  return poly.size() >= 3 && Geometry::PointInPolygon(point, poly);
}

std::optional<RaycastHit2D> Collider2D::Intersect(const Ray2D& ray, float maxDistance) const {
  std::optional<Geometry::Hit2D> hit;
  if (IsCircle()) {
    hit = Geometry::RayCircle(ray, WorldCenter(), WorldRadius(), maxDistance);
  } else {
    auto poly = WorldPolygon();
    hit = Geometry::RayPolygon(ray, poly, maxDistance);
  }
  if (!hit) return std::nullopt;
  RaycastHit2D result;
  result.collider = const_cast<Collider2D*>(this);
  result.distance = hit->distance;
  result.point = ray.GetPoint(hit->distance);
  result.normal = hit->normal;
  // The share of the allowed distance: a hit at 2.5 of 10 gives 0.25. An infinite or non-positive
  // limit has no meaningful share and gives 0.
  result.fraction = std::isinf(maxDistance) || maxDistance <= 0 ? 0 : hit->distance / maxDistance;
  return result;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  if (IsCircle() && other.IsCircle()) {
    float r = WorldRadius() + other.WorldRadius();
    // Comparing squares avoids a root; circles that just touch overlap.
    return (WorldCenter() - other.WorldCenter()).sqrMagnitude() <= r * r;
  }
  // Both mixed pairs are passed circle first, so the result does not depend on which collider was
  // asked.
  if (IsCircle()) return Geometry::CirclePolygonOverlap(WorldCenter(), WorldRadius(), other.WorldPolygon());
  if (other.IsCircle())
    return Geometry::CirclePolygonOverlap(other.WorldCenter(), other.WorldRadius(), WorldPolygon());
  return Geometry::PolygonsOverlap(WorldPolygon(), other.WorldPolygon());
}

Bounds Collider2D::bounds() const {
  float z = transform()->position().z;
  if (IsCircle()) {
    Vector2 c = WorldCenter();
    float r = WorldRadius();
    return Bounds(Vector3(c.x, c.y, z), Vector3(2 * r, 2 * r, 0));
  }
  auto poly = WorldPolygon();
  if (poly.empty()) return Bounds(transform()->position(), Vector3());
  // Grown from the first corner, since a box begun at the world origin would wrongly include it.
  // The result is flat, at the object's z.
  Bounds b(Vector3(poly[0].x, poly[0].y, z), Vector3());
  for (auto p : poly) b.Encapsulate(Vector3(p.x, p.y, z));
  return b;
}

// Corners go around the box in order, as a polygon needs. Transforming each one brings in
// position, rotation and scale together.
std::vector<Vector2> BoxCollider2D::WorldPolygon() const {
  const Transform* t = transform();
  Vector2 h = size * 0.5f;
  std::vector<Vector2> out;
  for (Vector2 corner : {Vector2(-h.x, -h.y), Vector2(h.x, -h.y), Vector2(h.x, h.y), Vector2(-h.x, h.y)})
    out.push_back(Vector2(t->TransformPoint(Vector3(offset.x + corner.x, offset.y + corner.y, 0))));
  return out;
}

// The z scale is ignored, as it has no effect within the plane.
float CircleCollider2D::WorldRadius() const {
  Vector3 s = AbsScale(transform());
  return radius * std::max(s.x, s.y);
}

// The offset is added before the transform, so it turns and scales with the object.
std::vector<Vector2> PolygonCollider2D::WorldPolygon() const {
  const Transform* t = transform();
  std::vector<Vector2> out;
  out.reserve(points.size());
  for (auto p : points) out.push_back(Vector2(t->TransformPoint(Vector3(offset.x + p.x, offset.y + p.y, 0))));
  return out;
}

}  // namespace Engine
