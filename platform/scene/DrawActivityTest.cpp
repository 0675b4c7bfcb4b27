#include "platform/scene/DrawActivity.h"

#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

// An Update that changes nothing drawn while it is not asked to, and says so.
struct Watcher : MonoBehaviour {
  bool act = false;
  void Update() override {
    if (!act) DrawActivity::Quiet();
  }
};

// An Update that says nothing about what it changes.
struct Busy : MonoBehaviour {
  void Update() override {}
};

class DrawActivityTest : public TestWorld {
 protected:
  // Whether the next frame counted as one in which something that may change the drawing ran.
  static bool NextFrameCounts() {
    uint64_t before = DrawActivity::Count();
    Step();
    return DrawActivity::Count() != before;
  }
};

TEST_F(DrawActivityTest, AFrameCountsOnlyWhenSomethingThatMayChangeTheDrawingRan) {
  StepFrames(2);
  EXPECT_FALSE(NextFrameCounts()) << "an empty world";

  auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
  EXPECT_TRUE(NextFrameCounts()) << "its Start";
  EXPECT_FALSE(NextFrameCounts()) << "an Update that says it changed nothing";
  watcher->act = true;
  EXPECT_TRUE(NextFrameCounts()) << "the same Update when it acts";
  watcher->act = false;
  EXPECT_FALSE(NextFrameCounts());

  {
    ScopedHook quiet(FramePhase::LateUpdate, [] { DrawActivity::Quiet(); });
    EXPECT_FALSE(NextFrameCounts()) << "a hook that says it changed nothing";
    // A callback run inside a quiet call still counts.
    ScopedHook inner(FramePhase::PreUpdate, [] {
      GameObject::Create("Made")->AddComponent<Watcher>();
      DrawActivity::Quiet();
    });
    EXPECT_TRUE(NextFrameCounts()) << "Awake inside a quiet hook";
  }
  StepFrames(2);

  {
    ScopedHook loud(FramePhase::LateUpdate, [] {});
    EXPECT_TRUE(NextFrameCounts()) << "a hook that says nothing";
  }
}

TEST_F(DrawActivityTest, WaitsCountWhenTheyEndAndDestructionWhenItHappens) {
  int resumed = 0;
  Runtime::StartRoutine([](int& resumed) -> Routine {
    co_await WaitForSeconds(0.25f);
    ++resumed;
  }(resumed));
  auto* doomed = GameObject::Create("Doomed");
  Destroy(doomed, 0.5f);
  StepFrames(2);
  int counted = 0;
  for (int frame = 0; frame < 60; ++frame) counted += NextFrameCounts() ? 1 : 0;
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(counted, 2) << "the routine's resume and the destruction, nothing in between";
}

TEST_F(DrawActivityTest, QuietOutsideACountedCallChangesNothing) {
  uint64_t before = DrawActivity::Count();
  DrawActivity::Quiet();
  DrawActivity::Note();
  EXPECT_EQ(DrawActivity::Count(), before + 1);
  // A later callback is not silenced by a Quiet said before it.
  auto* busy = GameObject::Create("Busy")->AddComponent<Busy>();
  (void)busy;
  EXPECT_TRUE(NextFrameCounts());
}

}  // namespace
}  // namespace Engine
