#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/counting/balloon/BalloonPlay.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"

namespace ZentriExerciseBalloonPop {
namespace {

class BalloonPlayTest : public Engine::TestWorld {
 protected:
  BalloonPlayTest() {
    Engine::Random::InitState(3);
    for (int i = 0; i < 6; ++i)
      lanes.emplace_back(Engine::GameObject::Create("Lane" + std::to_string(i))->transform());
  }

  Balloon* MakeBalloon(const std::string& name) {
    auto* balloon = Engine::GameObject::Create(name)->AddComponent<Balloon>();
    balloon->minSpeed = 2;
    balloon->maxSpeed = 3;
    return balloon;
  }

  LaneList lanes;
};

// Recycled at the top: under the lane the rule gives (never the previous one), at the lane's origin
// unturned and unscaled, with a new speed, hidden and last in the queue. Queued for play: placed the
// same way but left as it was otherwise.
TEST_F(BalloonPlayTest, ARecycledBalloonIsResetHiddenAndQueuedUnderANewLane) {
  for (bool recycle : {true, false}) {
    BalloonList waiting{MakeBalloon("Waiting")};
    auto* balloon = MakeBalloon("Risen");
    balloon->transform()->SetParent(lanes[2].Get(), false);
    balloon->transform()->SetLocalPosition({1, -7, 2});
    balloon->transform()->SetLocalScale({2, 2, 2});
    balloon->StartMove();
    balloon->speed = 9;
    int previous = 2;
    if (recycle)
      RecycleBalloon(balloon, lanes, previous, waiting);
    else
      EnrollBalloon(balloon, lanes, previous, waiting);
    EXPECT_NE(previous, 2) << recycle;
    EXPECT_EQ(balloon->transform()->parent(), lanes[static_cast<size_t>(previous)].Get()) << recycle;
    EXPECT_EQ(balloon->transform()->localPosition(), Engine::Vector3{}) << recycle;
    EXPECT_EQ(balloon->transform()->localScale(), Engine::Vector3::one()) << recycle;
    ASSERT_EQ(waiting.size(), 2u) << recycle;
    EXPECT_EQ(waiting.back().Get(), balloon) << recycle;
    EXPECT_EQ(balloon->moving(), !recycle);
    if (recycle) {
      EXPECT_GE(balloon->speed, 2);
      EXPECT_LE(balloon->speed, 3);
    } else {
      EXPECT_EQ(balloon->speed, 9);
    }
  }
}

// The spawner launches the first waiting balloon after its pause while at least the limit wait,
// reads the limit as it is set, and ends once the play is done.
TEST_F(BalloonPlayTest, TheSpawnerLaunchesWhileEnoughWaitAndEndsWhenPlayIsDone) {
  float minPause = 0.5f, maxPause = 0.5f;
  int limit = 2;
  BalloonList waiting;
  std::vector<Balloon*> made;
  for (int i = 0; i < 4; ++i) {
    made.push_back(MakeBalloon("Balloon" + std::to_string(i)));
    waiting.emplace_back(made.back());
  }
  bool done = false, ended = false;
  auto run = [&]() -> Engine::Routine {
    co_await LaunchWaitingBalloons(
        {minPause, maxPause, limit}, waiting, [&] { return done; }, true);
    ended = true;
  };
  made[0]->StartRoutine(run());
  StepSeconds(0.3f);
  EXPECT_EQ(waiting.size(), 4u);
  StepSeconds(0.4f);
  EXPECT_TRUE(made[0]->moving());
  EXPECT_EQ(waiting.size(), 3u);
  StepSeconds(3);
  // Launched while two or more waited: one is left.
  EXPECT_EQ(waiting.size(), 1u);
  EXPECT_TRUE(made[1]->moving() && made[2]->moving());
  EXPECT_FALSE(made[3]->moving());
  limit = 1;
  StepSeconds(1);
  EXPECT_TRUE(waiting.empty());
  EXPECT_FALSE(ended);
  done = true;
  Step();
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace ZentriExerciseBalloonPop
