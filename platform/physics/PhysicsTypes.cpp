/*
 * Calls TypeOf once per physics type, each base before the colliders derived from it, and discards
 * the results.
 */
#include "platform/physics/PhysicsTypes.h"

namespace Engine {

void RegisterPhysicsTypes() {
  TypeOf<Collider>();
  TypeOf<BoxCollider>();
  TypeOf<SphereCollider>();
  TypeOf<Collider2D>();
  TypeOf<BoxCollider2D>();
  TypeOf<CircleCollider2D>();
  TypeOf<PolygonCollider2D>();
  TypeOf<Collision>();
  TypeOf<Collision2D>();
  TypeOf<LayerMask>();
}

}  // namespace Engine
