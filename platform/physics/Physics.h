#pragma once
// Physics queries (rays, points) over the colliders, and the fixed-step simulation that moves
// rigid bodies and reports trigger and collision contacts to the components that handle them.
#include <limits>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

struct Collision {
  Collider* collider = nullptr;  // the other collider
  Rigidbody* rigidbody = nullptr;
  Vector3 relativeVelocity;
  GameObject* gameObject() const;
};

struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Vector2 relativeVelocity;
  GameObject* gameObject() const;
};

// Components that want contact callbacks derive from this as well. Trigger contacts need a
// trigger collider and a rigid body on one of the two objects, as on the phone.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnTriggerEnter(Collider*) {}
  virtual void OnTriggerStay(Collider*) {}
  virtual void OnTriggerExit(Collider*) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
};

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static PerWorld<Vector3> gravity;
  static PerWorld<bool> queriesHitTriggers;

  // The nearest hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);
  static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers);
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);
  static bool CheckSphere(Vector3 center, float radius, int layerMask = AllLayers);

  // One fixed step: bodies move, contacts are found and reported. The frame loop calls it.
  static void Simulate(float step);
  static void Install();
};

class Physics2D {
 public:
  static PerWorld<Vector2> gravity;
  static PerWorld<bool> queriesHitTriggers;
  static PerWorld<bool> queriesStartInColliders;

  // The nearest hit; an empty hit (false) when nothing is hit.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Physics::Infinity,
                              int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                              float distance = Physics::Infinity,
                                              int layerMask = DefaultRaycastLayers);
  // The 2D colliders that a 3D ray passes through (at each collider's depth), nearest first.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Physics::Infinity,
                                         int layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Physics::Infinity,
                                                         int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);

  static void Simulate(float step);
};

}  // namespace Engine
