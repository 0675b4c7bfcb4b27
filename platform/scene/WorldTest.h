#pragma once
// Test fixture: a fresh world before and after each test (virtual clock, no scenes, no objects,
// every per-world value fresh).
//
//   class MyTest : public Engine::TestWorld {};
//   TEST_F(MyTest, Works) { ...; Step(); StepFrames(3); StepSeconds(1.0f); }
//
// The world is reset when the fixture is made, before the members of a derived fixture, so a
// member that sets per-world state up (a resource root, a scripted answer) holds for the test;
// SetUp called again later (a table of cases that starts each case afresh) resets it again.
#include <gtest/gtest.h>

#include "platform/scene/Runtime.h"

namespace Engine {

class TestWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;

  TestWorld() { Runtime::Reset(); }
  void SetUp() override {
    if (!justMade_) Runtime::Reset();
    justMade_ = false;
  }
  void TearDown() override { Runtime::Reset(); }

  static void Step(float dt = kFrame) { Runtime::Step(dt); }
  static void StepFrames(int frames, float dt = kFrame) { Runtime::StepFrames(frames, dt); }
  static void StepSeconds(float seconds, float dt = kFrame) { Runtime::StepSeconds(seconds, dt); }

 private:
  bool justMade_ = true;
};

}  // namespace Engine
