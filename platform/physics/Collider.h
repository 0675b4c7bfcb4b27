#pragma once
// 3D and 2D colliders: shapes placed by their object's transform, with an enabled flag, a trigger
// flag and their object's layer. Rays and point tests of Physics and Physics2D see every enabled
// collider of an active object.
#include <optional>
#include <vector>

#include "platform/runtime/Geometry.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"

namespace Engine {

class Rigidbody;
class Rigidbody2D;
class Collider;
class Collider2D;

namespace detail {
// The nearest rigid body of type B on an object or above it, kept from `Keep` until `Drop`.
template <class B>
class BodyCache {
 public:
  void Keep(const GameObject& object) {
    B* body = object.GetComponentInParent<B>();
    body_ = body;
    hasBody_ = body != nullptr;
    kept_ = true;
  }
  void Drop() { kept_ = false; }
  bool kept() const { return kept_; }
  // Not kept: looked up now. A kept body that was destroyed is looked up again.
  B* Get(const GameObject& object) {
    if (!kept_) return object.GetComponentInParent<B>();
    if (hasBody_ && !body_.Get()) Keep(object);
    return body_.Get();
  }

 private:
  Ref<B> body_;
  bool kept_ = false;
  bool hasBody_ = false;
};
}  // namespace detail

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
  // The nearest rigid body on this object or above it. Kept from when the collider is enabled on
  // an active object, its object or a parent is re-parented, or a body is added above it.
  Rigidbody* attachedRigidbody() const;
  // Usable by queries: enabled, on a live, active object.
  bool isQueryable() const;

 protected:
  Collider() = default;
  Collider(const Collider& other) : Behaviour(other), isTrigger(other.isTrigger) {}
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class Rigidbody;
  mutable detail::BodyCache<Rigidbody> body_;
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

// A capsule: a segment along one local axis swept by a radius. In the world its height follows
// the scale of that axis and its radius the larger of the other two scales; a height below twice
// the radius makes a sphere.
class CapsuleCollider : public Collider {
 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  // The axis along the height: 0 x, 1 y, 2 z.
  int direction = 1;

  Bounds bounds() const override;
  std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;
  bool Contains(Vector3 worldPoint) const override;
  // The point of the capsule (surface or inside) nearest to `worldPoint`; the point itself inside.
  Vector3 ClosestPoint(Vector3 worldPoint) const;

  // The world shape: the ends of the inner segment and the radius.
  struct WorldShape {
    Vector3 start, end;
    float radius = 0;
    Vector3 ClosestOnSegment(Vector3 p) const;
  };
  WorldShape worldShape() const;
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
  // As Collider's: the nearest 2D body, kept up to date the same way.
  Rigidbody2D* attachedRigidbody() const;
  bool isQueryable() const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& other) : Behaviour(other), isTrigger(other.isTrigger), offset(other.offset) {}
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  friend class Rigidbody2D;
  mutable detail::BodyCache<Rigidbody2D> body_;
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
