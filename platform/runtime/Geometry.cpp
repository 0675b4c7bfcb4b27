#include "platform/runtime/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.min());
  Encapsulate(other.max());
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  return Geometry::RayOrientedBox(ray, center, Quaternion::identity(), extents);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  auto hit = IntersectRay(ray);
  distance = hit.value_or(0);
  return hit.has_value();
}

Vector3 Bounds::ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }

float Bounds::SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

Plane::Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()) {
  distance = -Vector3::Dot(normal, inPoint);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float along = Vector3::Dot(ray.direction, normal);
  float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
  if (std::fabs(along) < 1e-7f) {
    enter = 0;
    return false;
  }
  enter = toPlane / along;
  return enter > 0;
}

namespace Geometry {

std::optional<float> RaySphere(const Ray& ray, Vector3 center, float radius) {
  Vector3 m = ray.origin - center;
  float b = Vector3::Dot(m, ray.direction);
  float c = m.sqrMagnitude() - radius * radius;
  if (c <= 0) return 0.0f;
  if (b > 0) return std::nullopt;
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  return -b - std::sqrt(disc);
}

std::optional<float> RayOrientedBox(const Ray& ray, Vector3 center, Quaternion rotation, Vector3 extents) {
  Quaternion inverse = Quaternion::Inverse(rotation);
  Vector3 o = inverse * (ray.origin - center);
  Vector3 d = inverse * ray.direction;
  float tMin = 0, tMax = std::numeric_limits<float>::infinity();
  const float origin[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z},
              half[3] = {extents.x, extents.y, extents.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(dir[axis]) < 1e-9f) {
      if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-half[axis] - origin[axis]) / dir[axis];
    float t2 = (half[axis] - origin[axis]) / dir[axis];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  return tMin;
}

std::optional<Hit2D> RayCircle(const Ray2D& ray, Vector2 center, float radius, float maxDistance) {
  Vector2 m = ray.origin - center;
  float c = m.sqrMagnitude() - radius * radius;
  if (c <= 0) return Hit2D{0, -ray.direction};
  float b = Vector2::Dot(m, ray.direction);
  if (b > 0) return std::nullopt;
  float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  return Hit2D{t, (ray.GetPoint(t) - center).normalized()};
}

bool PointInPolygon(Vector2 p, std::span<const Vector2> pts) {
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      inside = !inside;
  }
  return inside;
}

bool PointInCircle(Vector2 p, Vector2 center, float radius) {
  return (p - center).sqrMagnitude() <= radius * radius;
}

std::optional<Hit2D> RayPolygon(const Ray2D& ray, std::span<const Vector2> pts, float maxDistance) {
  if (pts.size() < 3) return std::nullopt;
  if (PointInPolygon(ray.origin, pts)) return Hit2D{0, -ray.direction};
  std::optional<Hit2D> best;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
    Vector2 e = b - a;
    float denom = ray.direction.x * e.y - ray.direction.y * e.x;
    if (std::fabs(denom) < 1e-9f) continue;
    Vector2 ao = a - ray.origin;
    float t = (ao.x * e.y - ao.y * e.x) / denom;
    float u = (ao.x * ray.direction.y - ao.y * ray.direction.x) / denom;
    if (t < 0 || t > maxDistance || u < 0 || u > 1) continue;
    if (!best || t < best->distance) {
      Vector2 n(e.y, -e.x);
      n = n.normalized();
      if (Vector2::Dot(n, ray.direction) > 0) n = -n;
      best = Hit2D{t, n};
    }
  }
  return best;
}

namespace {

void Project(std::span<const Vector2> pts, Vector2 axis, float& lo, float& hi) {
  lo = hi = Vector2::Dot(pts[0], axis);
  for (auto p : pts) {
    float d = Vector2::Dot(p, axis);
    lo = std::min(lo, d);
    hi = std::max(hi, d);
  }
}

bool SeparatedOnEdges(std::span<const Vector2> a, std::span<const Vector2> b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    Vector2 e = a[(i + 1) % a.size()] - a[i];
    Vector2 axis(-e.y, e.x);
    float a0, a1, b0, b1;
    Project(a, axis, a0, a1);
    Project(b, axis, b0, b1);
    if (a1 < b0 || b1 < a0) return true;
  }
  return false;
}

}  // namespace

// Separating axes; concave polygons are treated as their vertex lists' convex shapes.
bool PolygonsOverlap(std::span<const Vector2> a, std::span<const Vector2> b) {
  if (a.size() < 3 || b.size() < 3) return false;
  return !SeparatedOnEdges(a, b) && !SeparatedOnEdges(b, a);
}

bool CirclePolygonOverlap(Vector2 center, float radius, std::span<const Vector2> pts) {
  if (pts.size() < 3) return false;
  if (PointInPolygon(center, pts)) return true;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
    Vector2 e = b - a;
    float len2 = e.sqrMagnitude();
    float t = len2 > 0 ? std::clamp(Vector2::Dot(center - a, e) / len2, 0.0f, 1.0f) : 0;
    if ((a + e * t - center).sqrMagnitude() <= radius * radius) return true;
  }
  return false;
}

}  // namespace Geometry

}  // namespace Engine
