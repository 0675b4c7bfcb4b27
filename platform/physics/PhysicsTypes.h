#pragma once
// The physics types registered: the colliders, Collision and Collision2D as reference types, and
// LayerMask as a value type. Include this header wherever TypeOf names one of them.
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneTypes.h"

namespace Engine {

namespace detail {
template <class Self, class Base, bool Sealed>
struct ColliderDescription {
  static void Describe(TypeFacts& f) {
    f.SetBase<Self, Base>();
    f.isComponent = true;
    f.isSealed = Sealed;
  }
};
}  // namespace detail

template <>
struct TypeDescription<Collider> : detail::ColliderDescription<Collider, Behaviour, false> {};
template <>
struct TypeDescription<BoxCollider> : detail::ColliderDescription<BoxCollider, Collider, true> {};
template <>
struct TypeDescription<SphereCollider> : detail::ColliderDescription<SphereCollider, Collider, true> {};
template <>
struct TypeDescription<Collider2D> : detail::ColliderDescription<Collider2D, Behaviour, false> {};
template <>
struct TypeDescription<BoxCollider2D> : detail::ColliderDescription<BoxCollider2D, Collider2D, true> {};
template <>
struct TypeDescription<CircleCollider2D> : detail::ColliderDescription<CircleCollider2D, Collider2D, true> {};
template <>
struct TypeDescription<PolygonCollider2D> : detail::ColliderDescription<PolygonCollider2D, Collider2D, true> {
};

template <>
struct TypeDescription<Collision> {
  static void Describe(TypeFacts&) {}
};
template <>
struct TypeDescription<Collision2D> {
  static void Describe(TypeFacts&) {}
};

template <>
struct TypeDescription<LayerMask> {
  static void Fields(RecordBuilder<LayerMask>& b) { b.Field<&LayerMask::value>("value"); }
};

// Registers the types above, in this order.
void RegisterPhysicsTypes();

}  // namespace Engine
