#include "platform/anim/AnimTypes.h"

#include <gtest/gtest.h>

#include "platform/runtime/Value.h"

namespace Engine {
namespace {

TEST(AnimTypesTest, AnimationEventIsAReferenceTypeThatBoxes) {
  RegisterAnimTypes();
  const TypeInfo& type = TypeOf<AnimationEvent>();
  EXPECT_EQ(TypeRegistry::Find(type.fullName), &type);
  EXPECT_FALSE(type.valueType);
  EXPECT_TRUE(type.IsClass());
  Value event = Value::Box(AnimationEvent(0.5f, "OnStep"));
  ASSERT_NE(event.As<AnimationEvent>(), nullptr);
  EXPECT_EQ(event.As<AnimationEvent>()->functionName, "OnStep");
}

}  // namespace
}  // namespace Engine
