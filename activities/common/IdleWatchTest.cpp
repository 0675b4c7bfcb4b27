/*
 * Checks the idle count under the usual rule and under changed ones. Most tests feed Advance
 * hand-made frames and compare its answer and the count after each; the last lets the world's own
 * frames run Update with real callbacks.
 */
#include "activities/common/IdleWatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace Activities {
namespace {

class IdleWatchTest : public Engine::TestWorld {};

struct Frame {
  bool watching;
  bool pressed;
  bool held;
  float dt;
  bool due;
  float elapsed;
};

// The frames share one watch, so each row's expected count builds on the rows before it.
void Play(IdleWatch* watch, const std::vector<Frame>& frames) {
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    EXPECT_EQ(watch->Advance(f.watching, f.pressed, f.held, f.dt), f.due) << "frame " << i;
    EXPECT_FLOAT_EQ(watch->Elapsed(), f.elapsed) << "frame " << i;
  }
}

TEST_F(IdleWatchTest, UsualRuleRunsPastTheLimitAndRestartsOnPressOrPause) {
  auto* watch = IdleWatch::Add(Engine::GameObject::Create("Manager"), {}, {});
  // With the limit of 10, 6 + 4 = 10 is not yet past it; 1 more makes 11, which is due and leaves
  // 0.
  Play(watch, {
                  {true, false, false, 6, false, 6},
                  {true, false, false, 4, false, 10},  // at the limit, not past it
                  {true, false, false, 1, true, 0},
                  {true, false, false, 4, false, 4},
                  {true, true, true, 4, false, 0},     // a press
                  {true, false, true, 4, false, 4},    // a held finger does not count
                  {false, false, false, 4, false, 0},  // a pause starts again
              });
}

TEST_F(IdleWatchTest, OwnRuleRunsAtTheLimitKeepsTheCountInPausesAndRestartsWhileHeld) {
  // Sets 5 seconds, holdRestarts, pauseKeepsCount and atLimit in field order; pressRestarts keeps
  // its default of true.
  auto* watch = IdleWatch::Add(Engine::GameObject::Create("Manager"), {}, {}, {5, true, true, true});
  // The 3 stands through the 9 second pause, then 3 + 2 = 5 is due at the limit itself.
  Play(watch, {
                  {true, false, false, 3, false, 3},
                  {false, false, false, 9, false, 3},
                  {true, false, false, 2, true, 0},
                  {true, false, false, 2, false, 2},
                  {true, false, true, 2, false, 0},
              });
}

TEST_F(IdleWatchTest, PressesMayLeaveTheCountRunning) {
  auto* watch = IdleWatch::Add(Engine::GameObject::Create("Manager"), {}, {},
                               {.seconds = 5, .atLimit = true, .pressRestarts = false});
  Play(watch, {
                  {true, true, true, 3, false, 3},
                  {true, true, true, 2, true, 0},
                  {true, false, false, 1, false, 1},
              });
  watch->Restart();
  EXPECT_EQ(watch->Elapsed(), 0);
}

TEST_F(IdleWatchTest, EachFrameAsksTheActivityAndPromptsOnceDue) {
  bool watching = false;
  int prompts = 0;
  IdleWatch::Add(
      Engine::GameObject::Create("Manager"), [&] { return watching; }, [&] { ++prompts; });
  // Twice the limit passes unwatched, and each such frame puts the count back to 0.
  StepSeconds(20);
  EXPECT_EQ(prompts, 0);
  watching = true;
  // 10.5 seconds is past the limit of 10 once but far from a second time, so exactly one prompt
  // comes.
  StepSeconds(10.5f);
  EXPECT_EQ(prompts, 1);
}

}  // namespace
}  // namespace Activities
