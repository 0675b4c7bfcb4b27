#include "platform/anim/AnimTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(AnimTypesTest, CurvesAreValuesThatCopyAndCompareWithTheirKeys) {
  RegisterAnimTypes();
  const TypeInfo& type = TypeOf<AnimationCurve>();
  EXPECT_EQ(TypeRegistry::Find(type.fullName), &type);
  EXPECT_TRUE(type.valueType);
  std::vector<std::string> names;
  for (const auto& m : type.Members()) names.push_back(m.name);
  EXPECT_EQ((std::vector<std::string>{"preWrapMode", "postWrapMode", "keys"}), names);

  AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
  Value boxed = Value::From(curve);
  ASSERT_NE(boxed.As<AnimationCurve>(), nullptr);
  EXPECT_EQ(curve, *boxed.As<AnimationCurve>());
  EXPECT_FALSE(type.isZero(&curve));
  // The wrap modes carry their stored numbers: a new curve clamps (1), so only a curve whose
  // modes are Default (0) and that has no keys is the zero value.
  AnimationCurve empty;
  EXPECT_FALSE(type.isZero(&empty));
  AnimationCurve zero;
  zero.preWrapMode = zero.postWrapMode = CurveWrapMode::Default;
  EXPECT_TRUE(type.isZero(&zero));
  AnimationCurve looping = empty;
  looping.postWrapMode = CurveWrapMode::Loop;
  EXPECT_FALSE(looping == empty);
}

}  // namespace
}  // namespace Engine
