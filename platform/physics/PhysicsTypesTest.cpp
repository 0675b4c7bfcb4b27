/*
 * Checks the physics type descriptions through the registry: one table compares colliders and
 * contact types with their expected base and flags, then LayerMask is checked for its field and a
 * round trip through Value.
 */
#include "platform/physics/PhysicsTypes.h"

#include <gtest/gtest.h>

#include "platform/runtime/Value.h"

namespace Engine {
namespace {

TEST(PhysicsTypesTest, CollidersAndContactsAreRegistered) {
  RegisterPhysicsTypes();
  struct Case {
    const TypeInfo& type;
    // Null for Collision and Collision2D, whose descriptions set no base.
    const TypeInfo* base;
    bool component;
  };
  for (const Case& c :
       {Case{TypeOf<Collider>(), &TypeOf<Behaviour>(), true},
        Case{TypeOf<BoxCollider>(), &TypeOf<Collider>(), true},
        Case{TypeOf<SphereCollider>(), &TypeOf<Collider>(), true},
        Case{TypeOf<Collider2D>(), &TypeOf<Behaviour>(), true},
        Case{TypeOf<BoxCollider2D>(), &TypeOf<Collider2D>(), true},
        Case{TypeOf<CircleCollider2D>(), &TypeOf<Collider2D>(), true},
        Case{TypeOf<PolygonCollider2D>(), &TypeOf<Collider2D>(), true},
        Case{TypeOf<Collision>(), nullptr, false}, Case{TypeOf<Collision2D>(), nullptr, false}}) {
    EXPECT_EQ(c.type.Base(), c.base) << c.type.fullName;
    EXPECT_EQ(c.type.IsComponent(), c.component) << c.type.fullName;
    EXPECT_FALSE(c.type.valueType) << c.type.fullName;
    // Compares addresses: the lookup by name must give the very object TypeOf returns.
    EXPECT_EQ(TypeRegistry::Find(c.type.fullName), &c.type);
  }
  EXPECT_TRUE(TypeOf<CircleCollider2D>().IsAssignableTo(TypeOf<Component>()));
  const TypeInfo& mask = TypeOf<LayerMask>();
  EXPECT_TRUE(mask.valueType);
  ASSERT_NE(mask.FindMember("value"), nullptr);
  LayerMask read;
  // Stops the test on failure, so the next line never compares an unfilled mask.
  ASSERT_TRUE(Value::TreeOf(LayerMask(6)).ConvertTo(read));
  EXPECT_EQ(read.value, 6);
}

}  // namespace
}  // namespace Engine
