#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Math.h"

namespace Engine {
namespace {

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
  // Tangents 0 at both ends: the smoothstep 3s^2 - 2s^3 scaled to the values.
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
  AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
  struct Case {
    const AnimationCurve* curve;
    float time, value;
  };
  for (auto [curve, time, value] : {Case{&ease, -1, 0}, Case{&ease, 0, 0}, Case{&ease, 0.5f, 1.5625f},
                                    Case{&ease, 1, 5}, Case{&ease, 2, 10}, Case{&ease, 9, 10},
                                    Case{&line, 1.5f, 3}, Case{&line, 2, 4}, Case{&line, 2.75f, 5.5f}})
    EXPECT_NEAR(curve->Evaluate(time), value, 1e-5) << time;
}

TEST(AnimationCurveTest, TangentsSetTheSlopeAtKeys) {
  AnimationCurve curve({Keyframe(0, 0, 0, 4), Keyframe(1, 0, -4, 0)});
  float h = 1e-3f;
  EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0)) / h, 4, 0.02);
  EXPECT_NEAR((curve.Evaluate(1) - curve.Evaluate(1 - h)) / h, -4, 0.02);
  // An infinite out tangent holds the value until the next key.
  AnimationCurve step({Keyframe(0, 1, 0, std::numeric_limits<float>::infinity()), Keyframe(1, 5)});
  EXPECT_EQ(step.Evaluate(0.99f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
}

TEST(AnimationCurveTest, KeysStayInTimeOrderAndWrapModesRepeat) {
  AnimationCurve curve;
  EXPECT_EQ(curve.Evaluate(3), 0);
  EXPECT_EQ(curve.AddKey(2, 4), 0);
  EXPECT_EQ(curve.Evaluate(-5), 4);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(0, 9), -1);
  EXPECT_EQ(curve.length(), 2);
  curve.set_keys({Keyframe(0, 0, 1, 1), Keyframe(2, 2, 1, 1)});
  curve.postWrapMode = CurveWrapMode::Loop;
  EXPECT_NEAR(curve.Evaluate(2.5f), 0.5f, 1e-5);
  curve.postWrapMode = CurveWrapMode::PingPong;
  EXPECT_NEAR(curve.Evaluate(2.5f), 1.5f, 1e-5);
  EXPECT_THROW(curve.RemoveKey(5), ArgumentOutOfRangeException);
}

TEST(SmoothingTest, SmoothDampApproachesWithoutOvershoot) {
  float value = 0, velocity = 0;
  float previous = value;
  for (int frame = 0; frame < 120; ++frame) {
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f);
    EXPECT_GE(value, previous);
    EXPECT_LE(value, 10);
    previous = value;
  }
  EXPECT_NEAR(value, 10, 0.01);
  // After smoothTime the critically damped spring has covered most of the way: 1 - 3e^-2.
  value = 0;
  velocity = 0;
  for (int frame = 0; frame < 18; ++frame) value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, 1 / 60.0f);
  EXPECT_NEAR(value, 10 * (1 - 3 * std::exp(-2.0f)), 0.1);
}

TEST(SmoothingTest, MaxSpeedCapsTheStep) {
  float velocity = 0;
  float value = Mathf::SmoothDamp(0, 1000, velocity, 0.1f, 0.1f, 5);
  EXPECT_LE(value, 0.5f + 1e-4f);
}

}  // namespace
}  // namespace Engine
