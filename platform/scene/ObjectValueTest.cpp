/*
 * Pins down how a Value treats a scene object held by weak handle: usable while the object lives,
 * null once it is destroyed. Lives are ended with DestroyImmediate, so the change shows without a
 * frame passing. One test checks type facts against a table, and the last invokes a base type's
 * member through such a Value before and after destruction.
 */
#include "platform/scene/ObjectValue.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/runtime/MemberRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneTypes.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class ObjectValueTest : public TestWorld {};

TEST_F(ObjectValueTest, DestroyedObjectReadsAsNullAndEqualsNull) {
  auto* go = GameObject::Create("A");
  Value value = ObjectValue(go);
  // Copied while the object lives, so the loop below shows that a copy turns null too, without
  // being written again.
  Value copy = value;
  EXPECT_FALSE(value.IsNull());
  EXPECT_EQ(value.Type(), &TypeOf<GameObject>());
  EXPECT_EQ(value.As<GameObject>(), go);
  EXPECT_EQ(ObjectOf<GameObject>(value), go);
  EXPECT_EQ(ObjectOf<Object>(value), go);
  // ObjectOf ends in a dynamic_cast from Object, so a base type matches above and an unrelated one
  // gives null instead of throwing.
  EXPECT_EQ(ObjectOf<Transform>(value), nullptr);
  EXPECT_EQ(value, ObjectValue(Ref<GameObject>(go)));
  EXPECT_NE(value, ObjectValue(GameObject::Create("B")));

  DestroyImmediate(go);
  for (const Value* v : {&value, &copy}) {
    EXPECT_TRUE(v->IsNull());
    EXPECT_EQ(*v, Value());
    EXPECT_EQ(v->Type(), nullptr);
    EXPECT_EQ(v->As<GameObject>(), nullptr);
    EXPECT_EQ(ObjectOf<GameObject>(*v), nullptr);
  }
  // The cast is needed because T cannot be deduced from a bare nullptr.
  EXPECT_TRUE(ObjectValue(static_cast<GameObject*>(nullptr)).IsNull());
  // The raw pointer may still be read here: a destroyed object's memory stays until the end of the
  // frame.
  EXPECT_TRUE(ObjectValue(go).IsNull());
}

TEST_F(ObjectValueTest, SceneTypesAreReferenceTypesWithTheirBases) {
  RegisterSceneTypes();
  struct Case {
    const TypeInfo& type;
    const TypeInfo* base;
    bool component;
  };
  for (const Case& c :
       {Case{TypeOf<GameObject>(), &TypeOf<Object>(), false},
        Case{TypeOf<Component>(), &TypeOf<Object>(), true},
        Case{TypeOf<Behaviour>(), &TypeOf<Component>(), true},
        Case{TypeOf<MonoBehaviour>(), &TypeOf<Behaviour>(), true},
        Case{TypeOf<Transform>(), &TypeOf<Component>(), true},
        Case{TypeOf<Camera>(), &TypeOf<Behaviour>(), true}, Case{TypeOf<Scene>(), nullptr, false}}) {
    EXPECT_EQ(c.type.Base(), c.base) << c.type.fullName;
    EXPECT_EQ(c.type.IsComponent(), c.component) << c.type.fullName;
    EXPECT_FALSE(c.type.valueType) << c.type.fullName;
    EXPECT_TRUE(c.type.IsClass()) << c.type.fullName;
    EXPECT_EQ(TypeRegistry::Find(c.type.fullName), &c.type);
  }
  EXPECT_TRUE(TypeOf<GameObject>().IsSealed());
  EXPECT_TRUE(TypeOf<Camera>().IsAssignableTo(TypeOf<Component>()));
  EXPECT_EQ(Value::Box(LoadSceneMode::Additive).ToString(), "Additive");
}

// A member registered on the component base, called on a handle to a derived component.
TEST_F(ObjectValueTest, ExposedMembersRunOnObjectsHeldByHandle) {
  RegisterSceneTypes();
  // A static initialiser runs once per process, so repeating the test does not expose the member
  // again.
  static bool registered = [] {
    MemberRegistry::Expose<Component>().Method<&Component::tag>("get_tag", {});
    return true;
  }();
  (void)registered;
  auto* go = GameObject::Create("A");
  go->SetTag("Player");
  Value transform = ObjectValue(go->transform());
  const MethodInfo* getTag = MemberRegistry::FindMethod(TypeOf<Transform>(), "get_tag", std::nullopt);
  ASSERT_NE(getTag, nullptr);
  std::array<Value, 0> none{};
  EXPECT_EQ(getTag->Invoke(transform, none), Value("Player"));
  DestroyImmediate(go);
  // The transform went with its game object, so the handle yields no target and the call must
  // throw.
  EXPECT_THROW(getTag->Invoke(transform, none), ArgumentException);
}

}  // namespace
}  // namespace Engine
