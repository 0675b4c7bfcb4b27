/*
 * Checks that a trigger moves an animator into its state, and that a destroyed or null animator is
 * skipped.
 */
#include "activities/common/Feedback.h"

#include <gtest/gtest.h>

#include "activities/common/SceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace Activities {
namespace {

class FeedbackTest : public Engine::TestWorld {};

TEST_F(FeedbackTest, TriggerReachesTheAnimatorAndSkipsAMissingOne) {
  auto* object = Engine::GameObject::Create("Figure");
  Engine::Ref<Engine::Animator> animator = SceneKit::TriggerAnimator(object, "Figure", {{"Jump", 1.0f, ""}});
  Trigger(animator, "Jump");
  Step();
  EXPECT_EQ(animator->CurrentStateName(), "Jump");
  Engine::DestroyImmediate(object);
  // The Ref reads as null once its object is destroyed, so this call takes the same skipping
  // branch as the nullptr below.
  Trigger(animator, "Jump");
  Trigger(nullptr, "Jump");
}

}  // namespace
}  // namespace Activities
