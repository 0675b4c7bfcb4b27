/*
 * Drives the hint hand in a stepped test world with a main camera and a canvas. The fixture builds
 * both and steps once; each test then gives the hand a gesture, a move or a blink routine, lets
 * time pass and checks visibility, animator type, callback count or screen position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/common/drag3d/Cursor.h"
#include "activities/common/drag3d/DragSceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseCommon {
namespace {

class HintHandTest : public Engine::TestWorld {
 protected:
  HintHandTest() {
    Engine::Screen::SetResolution(1000, 500);
    camera = Activities::DragSceneKit::MainCamera();
    hand = Activities::DragSceneKit::HintHand(Activities::SceneKit::Canvas("Canvas")->transform());
    Step();
  }
  int Type() const { return hand->animator->GetInteger("type"); }

  Engine::Camera* camera = nullptr;
  Cursor* hand = nullptr;
};

TEST_F(HintHandTest, GesturesShowFadeAndHideAsTheirTypeAndFadeOutTimeSay) {
  EXPECT_FALSE(hand->image->enabled());
  EXPECT_EQ(Type(), -1);
  int done = 0;
  // With a fade-out time of 2 the callback is still due at 1.5 s and has run by 2.1 s.
  hand->SetCursor(eCursorType::Touch, 2, [&] { ++done; });
  EXPECT_TRUE(hand->image->enabled());
  EXPECT_EQ(Type(), 0);
  StepSeconds(1.5f);
  EXPECT_EQ(done, 0);
  StepSeconds(0.6f);
  EXPECT_EQ(done, 1);

  // A time of -1 runs the callback inside the call, before any step, and the hand stays visible
  // afterwards.
  hand->SetCursor(eCursorType::Drag, -1, [&] { ++done; });
  EXPECT_EQ(done, 2);
  StepSeconds(3);
  EXPECT_TRUE(hand->image->enabled());

  // None hides the hand at once and drops its callback: the count is still 2 after 3 s, although a
  // time of 2 was given.
  hand->SetCursor(eCursorType::None, 2, [&] { ++done; });
  EXPECT_FALSE(hand->image->enabled());
  EXPECT_EQ(Type(), -1);
  StepSeconds(3);
  EXPECT_EQ(done, 2);
  hand->SetCursor(eCursorType::DragFade, 0);
  EXPECT_EQ(Type(), 2);
}

TEST_F(HintHandTest, APendingFadeOutFiresAtItsTimeWhateverFollows) {
  int done = 0;
  hand->SetCursor(eCursorType::Touch, 2, [&] { ++done; });
  StepSeconds(1);
  // The second gesture does not cancel the first one's timer: 1 + 1.05 s passes the 2 s mark, so
  // the count is 1.
  hand->SetCursor(eCursorType::Drag, 4);
  StepSeconds(1.05f);
  EXPECT_EQ(done, 1);
}

TEST_F(HintHandTest, AMoveIsAtOnceOrEasedOutOverItsTime) {
  Engine::Vector3 world{2, 1, 0};
  Engine::Vector3 screen = camera->WorldToScreenPoint(world);
  hand->Move(world, 0);
  EXPECT_LT(Engine::Vector3::Distance(hand->transform()->position(), screen), 1e-3f);
  hand->Move({-2, -1, 0}, 2);
  Engine::Vector3 target = camera->WorldToScreenPoint({-2, -1, 0});
  float whole = Engine::Vector3::Distance(screen, target);
  // 0.5 s of 2 s is a quarter of the time; out-expo then leaves 2^-2.5, about 0.177 of the way,
  // just under the 0.2 allowed.
  StepSeconds(0.5f);
  // Out-expo: most of the way after a quarter of the time.
  EXPECT_LT(Engine::Vector3::Distance(hand->transform()->position(), target), whole * 0.2f);
  StepSeconds(1.6f);
  EXPECT_LT(Engine::Vector3::Distance(hand->transform()->position(), target), 1e-2f);
}

TEST_F(HintHandTest, BlinkShowsTheTapAboutEveryFiveSecondsUntilItsConditionHolds) {
  bool out = false;
  int shown = 0;
  auto handle = hand->StartRoutine(hand->Blink([&] { return out; }));
  bool wasOn = false;
  for (int i = 0; i < 120; ++i) {
    Step();
    bool on = hand->image->enabled();
    if (on && !wasOn) ++shown;
    wasOn = on;
    // The hand is hidden in the same frame it was seen, so one showing counts once. The qualified
    // name calls the base class's version.
    if (on) hand->Common::Cursor::SetCursor(Common::eCursorType::None, 0, nullptr);
    wasOn = false;
  }
  EXPECT_EQ(shown, 2);
  out = true;
  StepFrames(2);
  EXPECT_FALSE(handle.IsRunning());

  auto ended = hand->StartRoutine(hand->Blink([] { return true; }));
  StepFrames(2);
  EXPECT_FALSE(ended.IsRunning());
  EXPECT_FALSE(hand->image->enabled());
}

TEST_F(HintHandTest, BlinkWithItsConditionAlreadyMetEndsOneFrameLaterWithoutTheHand) {
  auto met = hand->StartRoutine(hand->Blink([] { return true; }));
  // The routine does not finish inside StartRoutine even when its condition already holds; it
  // takes one step to end.
  EXPECT_TRUE(met.IsRunning());
  Step();
  EXPECT_FALSE(met.IsRunning());
  EXPECT_FALSE(hand->image->enabled());
}

}  // namespace
}  // namespace ZentriExerciseCommon
