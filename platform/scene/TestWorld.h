#pragma once
// Test fixture: a fresh world before and after each test (virtual clock, no scenes, no objects).
//
//   class MyTest : public Engine::TestWorld {};
//   TEST_F(MyTest, Works) { ...; Step(); StepFrames(3); StepSeconds(1.0f); }
#include <gtest/gtest.h>

#include "platform/scene/Runtime.h"

namespace Engine {

class TestWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;

  void SetUp() override { Runtime::Reset(); }
  void TearDown() override { Runtime::Reset(); }

  static void Step(float dt = kFrame) { Runtime::Step(dt); }
  static void StepFrames(int frames, float dt = kFrame) { Runtime::StepFrames(frames, dt); }
  static void StepSeconds(float seconds, float dt = kFrame) { Runtime::StepSeconds(seconds, dt); }
};

}  // namespace Engine
