#pragma once
// Geometry of rays, planes and boxes, and the ray and point tests the colliders stand on.
#include <optional>
#include <span>

#include "platform/runtime/Math.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();  // normalized by the constructor
  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Ray2D {
  Vector2 origin;
  Vector2 direction = Vector2::right();
  Ray2D() = default;
  Ray2D(Vector2 origin, Vector2 direction) : origin(origin), direction(direction.normalized()) {}
  Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box.
struct Bounds {
  Vector3 center;
  Vector3 extents;
  Bounds() = default;
  Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 min, Vector3 max);
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount) { extents = extents + Vector3::one() * (amount * 0.5f); }
  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  // Entry distance along the ray (0 when it starts inside), or nothing.
  std::optional<float> IntersectRay(const Ray& ray) const;
  bool IntersectRay(const Ray& ray, float& distance) const;
  Vector3 ClosestPoint(Vector3 point) const;
  float SqrDistance(Vector3 point) const;
  friend bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0;  // from the origin along -normal: points p on it have dot(normal, p) + distance = 0
  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0; }
  // Distance along the ray to the plane; false when parallel or behind (enter is then 0 or negative).
  bool Raycast(const Ray& ray, float& enter) const;
};

namespace Geometry {

// Entry distance of a ray into a sphere (0 when it starts inside).
std::optional<float> RaySphere(const Ray& ray, Vector3 center, float radius);
// Entry distance into a box of half size `extents` placed by `center` and `rotation`.
std::optional<float> RayOrientedBox(const Ray& ray, Vector3 center, Quaternion rotation, Vector3 extents);

// 2D: entry distances within maxDistance (0 when the ray starts inside) and normals.
struct Hit2D {
  float distance;
  Vector2 normal;
};
std::optional<Hit2D> RayCircle(const Ray2D& ray, Vector2 center, float radius, float maxDistance);
std::optional<Hit2D> RayPolygon(const Ray2D& ray, std::span<const Vector2> points, float maxDistance);
bool PointInPolygon(Vector2 point, std::span<const Vector2> points);
bool PointInCircle(Vector2 point, Vector2 center, float radius);
bool PolygonsOverlap(std::span<const Vector2> a, std::span<const Vector2> b);
bool CirclePolygonOverlap(Vector2 center, float radius, std::span<const Vector2> points);

}  // namespace Geometry

}  // namespace Engine
