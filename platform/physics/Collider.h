#pragma once
// 3D and 2D colliders: shapes placed by their object's transform, with an enabled flag, a trigger
// flag and their object's layer. Rays and point tests of Physics and Physics2D see every enabled
// collider of an active object.
#include <optional>
#include <vector>

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"

namespace Engine {

class Rigidbody;
class Rigidbody2D;
class Collider;
class Collider2D;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

class Collider : public Behaviour {
 public:
  bool isTrigger = false;

  // The world box around the shape.
  virtual Bounds bounds() const = 0;
  // The hit of `ray` within maxDistance (0 and the ray origin when it starts inside).
  virtual std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const = 0;
  virtual bool Contains(Vector3 worldPoint) const = 0;
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  Rigidbody* attachedRigidbody() const;
  // Usable by queries: enabled, on a live, active object.
  bool isQueryable() const;

 protected:
  Collider() = default;
  Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size = Vector3::one();
  Bounds bounds() const override;
  std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;
  bool Contains(Vector3 worldPoint) const override;
};

class SphereCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  Bounds bounds() const override;
  std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;
  bool Contains(Vector3 worldPoint) const override;
  Vector3 worldCenter() const;
  float worldRadius() const;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;
  Transform* transform() const;
  Rigidbody2D* rigidbody() const;
  explicit operator bool() const { return collider != nullptr; }
};

class Collider2D : public Behaviour {
 public:
  bool isTrigger = false;
  Vector2 offset;

  // World shape: a polygon (boxes and polygons) or a circle.
  virtual std::vector<Vector2> WorldPolygon() const { return {}; }
  virtual bool IsCircle() const { return false; }
  virtual Vector2 WorldCenter() const;
  virtual float WorldRadius() const { return 0; }

  bool OverlapPoint(Vector2 point) const;
  std::optional<RaycastHit2D> Intersect(const Ray2D& ray, float maxDistance) const;
  bool Overlaps(const Collider2D& other) const;
  Bounds bounds() const;
  Rigidbody2D* attachedRigidbody() const;
  bool isQueryable() const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset) {}
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size = Vector2::one();
  std::vector<Vector2> WorldPolygon() const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool IsCircle() const override { return true; }
  float WorldRadius() const override;
};

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  std::vector<Vector2> WorldPolygon() const override;
};

namespace detail {
// Colliders enabled on active objects, in the order they were enabled.
std::vector<Collider*>& Colliders3D();
std::vector<Collider2D*>& Colliders2D();
}  // namespace detail

}  // namespace Engine
