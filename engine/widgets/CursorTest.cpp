/*
 * Checks the hint hand on a small scene: completion callbacks, timed movement and the blink
 * routine, with the clock stepped by hand. Waits are tested just before and just after they are
 * due.
 */
#include "engine/widgets/Cursor.h"

#include <gtest/gtest.h>

#include "platform/ui/UiSceneTest.h"

namespace {

using Common::Cursor;
using Common::eCursorType;

class CursorTest : public Engine::UiTest {
 protected:
  Cursor* MakeHand() {
    auto* hand = Rect("Hand", canvas->transform(), {0, 0}, {100, 100});
    auto* image = MakeImage("Image", {0, 0}, {80, 80}, hand);
    (void)image;
    // Added last, because Awake looks for the image among the children that exist by then.
    return hand->gameObject()->AddComponent<Cursor>();
  }
};

TEST_F(CursorTest, HiddenWhenMadeAndCompletionOnlyForShownTypes) {
  auto* hand = MakeHand();
  EXPECT_FALSE(hand->image->enabled());
  int done = 0;
  hand->SetCursor(eCursorType::None, 0, [&] { ++done; });
  StepSeconds(3);
  EXPECT_EQ(done, 0);
  hand->SetCursor(eCursorType::Touch, 0, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(hand->image->enabled());
  hand->SetCursor(eCursorType::Drag, 1, [&] { ++done; });
  // 0.9 s is short of the 1 s fade-out time; the next 0.2 s passes it.
  StepSeconds(0.9f);
  EXPECT_EQ(done, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(done, 2);
}

TEST_F(CursorTest, MoveJumpsOrArrivesExactlyOnTime) {
  auto* hand = MakeHand();
  hand->Move({100, 50, 0}, 0);
  EXPECT_EQ(hand->transform()->position(), (Engine::Vector3{100, 50, 0}));
  hand->Move({300, 150, 0}, 1);
  StepSeconds(0.5f);
  auto halfway = hand->transform()->position();
  // The margin of 20 is 0.1 s of travel at 200 units a second.
  EXPECT_NEAR(halfway.x, 200, 20);
  StepSeconds(1);
  EXPECT_EQ(hand->transform()->position(), (Engine::Vector3{300, 150, 0}));
}

TEST_F(CursorTest, BlinkHintsEveryFiveSecondsUntilTheConditionHolds) {
  auto* hand = MakeHand();
  bool stop = true;
  auto handle = hand->StartRoutine(hand->Blink([&] { return stop; }));
  // The condition already holds, so the routine ends while it is being started, before a frame
  // passes.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FALSE(hand->image->enabled());
  stop = false;
  handle = hand->StartRoutine(hand->Blink([&] { return stop; }));
  // The hint needs more than 5 s: 4.9 s is too early, 5.2 s is enough.
  StepSeconds(4.9f);
  EXPECT_FALSE(hand->image->enabled());
  StepSeconds(0.3f);
  EXPECT_TRUE(hand->image->enabled());
  stop = true;
  Step();
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
