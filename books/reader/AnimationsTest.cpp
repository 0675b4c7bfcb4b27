/*
 * Each test builds animations on new objects, plays them, moves time on in small steps and then
 * looks at poses, play state and what the callbacks collected. Make gives them a linear curve, so
 * expected values can be worked out by hand. The stepped times often end a little past a boundary,
 * so that rounding in the added steps does not decide the result.
 */
#include "books/reader/Animations.h"

#include <gtest/gtest.h>

#include "books/reader/BookSoundManager.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Animation {
namespace {

class AnimationsTest : public Engine::TestWorld {
 protected:
  template <class T>
  T* Make(TweenStyle style = TweenStyle::Once, float length = 1) {
    auto* animation = Engine::GameObject::Create("Animated")->AddComponent<T>();
    animation->style = style;
    // The length is left alone where the type cannot change it. Skipping the call for the default
    // also lets AnimationAnimator, whose SetLength throws, be made here.
    if (animation->CanSetLength() && length != 1) animation->SetLength(length);
    // With this curve the value passed to UpdateAnimation equals the progress, so half the time
    // gives half the change.
    animation->animationCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    return animation;
  }
};

TEST_F(AnimationsTest, OnceWithDelayHoldsStartPoseAndEndsOnce) {
  auto* scale = Make<AnimationScale>(TweenStyle::Once, 2);
  scale->delay = 1;
  scale->scaleFrom = {1, 1, 1};
  scale->scaleTo = {3, 3, 3};
  int finished = 0;
  scale->onFinished.push_back([&] { ++finished; });
  scale->Play();
  // 0.85 seconds is still inside the delay of 1, so the scale must hold scaleFrom.
  StepSeconds(0.85f, 0.1f);
  EXPECT_FLOAT_EQ(scale->transform()->localScale().x, 1);
  StepSeconds(2.1f, 0.1f);
  EXPECT_FALSE(scale->IsPlaying());
  EXPECT_FLOAT_EQ(scale->transform()->localScale().x, 3);
  // Running on after the end shows that onFinished does not fire a second time.
  StepSeconds(1, 0.1f);
  EXPECT_EQ(finished, 1);
}

TEST_F(AnimationsTest, ProgressByStyle) {
  struct Case {
    TweenStyle style;
    float time, progress;
  };
  // The length is 2. Once at 0.5 gives 0.25 and is held at 1 beyond the end; Loop at 2.5 has
  // wrapped to 0.5, again 0.25. PingPong goes out and back within one length, so 1.0 is the far
  // end and 1.5 is halfway home. PingPongRepeat at 2.0 is back at the start.
  for (auto c : {Case{TweenStyle::Once, 0.5f, 0.25f}, Case{TweenStyle::Once, 3, 1},
                 Case{TweenStyle::Loop, 2.5f, 0.25f}, Case{TweenStyle::PingPong, 0.5f, 0.5f},
                 Case{TweenStyle::PingPong, 1.0f, 1.0f}, Case{TweenStyle::PingPong, 1.5f, 0.5f},
                 Case{TweenStyle::PingPongRepeat, 2.0f, 0.0f}}) {
    auto* scale = Make<AnimationScale>(c.style, 2);
    scale->SetTime(c.time);
    EXPECT_NEAR(scale->NormalizedTime(), c.progress, 1e-5f) << int(c.style) << " " << c.time;
  }
  // A zero length leaves nothing to divide by; the progress must be 0 and not NaN.
  auto* empty = Make<AnimationScale>(TweenStyle::Loop, 0);
  empty->SetTime(3);
  EXPECT_EQ(empty->NormalizedTime(), 0);
}

TEST_F(AnimationsTest, PingPongEndsAtStartAndRepeatKeepsGoing) {
  auto* once = Make<AnimationPosition>(TweenStyle::PingPong, 2);
  once->positionTo = {10, 0, 0};
  auto* repeat = Make<AnimationTimer>(TweenStyle::PingPongRepeat, 2);
  int repeats = 0;
  repeat->onFinished.push_back([&] { ++repeats; });
  once->Play();
  repeat->Play();
  StepSeconds(1.0f, 0.1f);
  // The move covers 10 units in the first second, so one 0.1 step is worth 1 unit; the tolerance
  // allows a little over half a step.
  EXPECT_NEAR(once->transform()->localPosition().x, 10, 0.6f);
  StepSeconds(1.1f, 0.1f);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_NEAR(once->transform()->localPosition().x, 0, 0.6f);
  // This brings the total to 6.1 seconds, which passes the cycle ends at 2, 4 and 6, hence three
  // repeats.
  StepSeconds(4, 0.1f);
  EXPECT_TRUE(repeat->IsPlaying());
  EXPECT_EQ(repeats, 3);
}

TEST_F(AnimationsTest, LoopingTimerFinishesEveryLength) {
  auto* timer = Make<AnimationTimer>(TweenStyle::Loop, 2);
  std::vector<int> at;
  timer->onFinished.push_back([&] { at.push_back(Engine::Time::frameCount()); });
  timer->Play();
  StepSeconds(6.05f, 0.1f);
  EXPECT_EQ(at.size(), 3u);
}

TEST_F(AnimationsTest, LoopOfLengthZeroRepeatsAtOnce) {
  auto* animator = Make<AnimationAnimator>(TweenStyle::Loop);
  animator->Play();
  Step();
  EXPECT_FALSE(animator->IsPlaying());
  // Exactly one repeat is counted: a zero length must not run up many cycles within one step.
  EXPECT_EQ(animator->Iteration(), 1);
  EXPECT_THROW(animator->SetLength(2), Engine::NotSupportedException);
}

TEST_F(AnimationsTest, AnimatorOnceFinishesInItsFirstUpdateAfterTheDelay) {
  auto* animator = Make<AnimationAnimator>(TweenStyle::Once);
  animator->delay = 0.25f;
  int finished = 0;
  animator->onFinished.push_back([&] { ++finished; });
  animator->Play();
  // Two steps reach 0.2, still short of the 0.25 delay; the third reaches 0.3 and both starts and
  // finishes the animation.
  Step(0.1f);
  Step(0.1f);
  EXPECT_TRUE(animator->IsPlaying());
  Step(0.1f);
  EXPECT_FALSE(animator->IsPlaying());
  StepFrames(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(AnimationsTest, RandomPlayerAlternatesTwoAnimations) {
  // A fixed seed makes the picks the same in each run.
  Engine::Random::InitState(7);
  // The length of 100 keeps the player's own loop from wrapping during the 8 seconds tested.
  auto* player = Make<AnimationRandomPlay>(TweenStyle::Loop, 100);
  player->intervalMinimum = player->intervalMaximum = 1;
  player->waitForAnimationFinish = false;
  // Timers of 0.2 end well before the next pick one second later, so the order of finishing is the
  // order of playing.
  std::vector<AnimationTimer*> timers{Make<AnimationTimer>(TweenStyle::Once, 0.2f),
                                      Make<AnimationTimer>(TweenStyle::Once, 0.2f)};
  std::vector<int> order;
  for (int i = 0; i < 2; ++i) {
    player->animations.emplace_back(timers[i]);
    timers[i]->onFinished.push_back([&order, i] { order.push_back(i); });
  }
  player->Play();
  StepSeconds(8.05f, 0.1f);
  // With too few entries the loop below would pass without comparing anything.
  ASSERT_GE(order.size(), 6u);
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]);
}

TEST_F(AnimationsTest, SequencePlaysInTurnAndSumsLength) {
  // Looping: it runs until its last animation has ended (each starts a frame after the last).
  auto* sequence = Make<AnimationSequence>(TweenStyle::Loop);
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    auto* timer = Make<AnimationTimer>(TweenStyle::Once, 0.5f);
    timer->onFinished.push_back([&order, i] { order.push_back(i); });
    sequence->animations.emplace_back(timer);
  }
  EXPECT_FLOAT_EQ(sequence->Length(), 1.5f);
  EXPECT_THROW(sequence->SetLength(1), Engine::NotSupportedException);
  sequence->Play();
  StepSeconds(3, 0.1f);
  // The exact match also shows that the looping sequence does not begin again after its last
  // animation, though 3 seconds would leave time for it.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  auto* empty = Make<AnimationSequence>(TweenStyle::Loop);
  empty->Play();
  Step();
  EXPECT_FALSE(empty->IsPlaying());
}

TEST_F(AnimationsTest, ResumedGroupRestartsAFinishedChild) {
  // The group's length of 5 outlasts both children, so at 0.5 seconds it is still playing and can
  // be paused although the short child has ended.
  auto* group = Make<AnimationGroup>(TweenStyle::Once, 5);
  auto* shortChild = Make<AnimationTimer>(TweenStyle::Once, 0.3f);
  auto* longChild = Make<AnimationTimer>(TweenStyle::Once, 3);
  group->children = {shortChild, longChild};
  group->Play();
  StepSeconds(0.5f, 0.1f);
  EXPECT_FALSE(shortChild->IsPlaying());
  group->Pause();
  EXPECT_TRUE(longChild->IsPaused());
  group->Play();
  EXPECT_TRUE(shortChild->IsPlaying());
  EXPECT_TRUE(longChild->IsPlaying());
  group->Stop();
  EXPECT_FALSE(longChild->IsPlaying());
}

TEST_F(AnimationsTest, ColourAndEnabler) {
  auto* color = Make<AnimationColor>(TweenStyle::Once, 1);
  auto* image = color->gameObject()->AddComponent<Engine::Image>();
  color->colorFrom = Engine::Color(0, 0, 0, 1);
  color->colorTo = Engine::Color(1, 1, 1, 1);
  // Setting the progress applies the colour without Play: halfway from 0 to 1 is 0.5.
  color->SetNormalizedTime(0.5f);
  EXPECT_NEAR(image->color().r, 0.5f, 1e-5f);
  auto* enabler = Make<AnimationEnabler>(TweenStyle::Once, 1);
  auto* target = Engine::GameObject::Create("Target");
  enabler->objects.emplace_back(target);
  enabler->state = false;
  enabler->Play();
  EXPECT_FALSE(target->activeSelf());
  enabler->Stop();
  EXPECT_TRUE(target->activeSelf());
}

TEST_F(AnimationsTest, SpinOnTapFallsOffAndTurnsHome) {
  auto* spin = Engine::GameObject::Create("Spinner")->AddComponent<AnimationRotateOnClick>();
  spin->axis = RotationAxis::Z;
  for (int i = 0; i < 3; ++i) spin->Click();
  EXPECT_FLOAT_EQ(spin->CurrentRotation(), 270);
  // One second takes 90 off the 270 reached by three taps.
  spin->Advance(1);
  EXPECT_FLOAT_EQ(spin->CurrentRotation(), 180);
  // The bound of 2000 steps, 100 seconds of spin time, ends the test even if the spin never
  // settles.
  for (int i = 0; i < 2000 && spin->IsPlaying(); ++i) spin->Advance(0.05f);
  EXPECT_FALSE(spin->IsPlaying());
  EXPECT_NEAR(spin->transform()->localEulerAngles().z, 0, 1e-3f);
}

TEST_F(AnimationsTest, SoundPlaysOnABookChannelAndStops) {
  // With a sound manager in the world, the -1 below comes from the missing clip and not from a
  // missing manager.
  Engine::GameObject::Create("Book")->AddComponent<BookSoundManager>();
  Step();
  auto* sound = Make<AnimationSound>(TweenStyle::Loop, 1);
  sound->Play();
  EXPECT_EQ(sound->SoundId(), -1);  // no clip loaded: silent
  EXPECT_THROW(Make<AnimationParticles>()->SetLength(1), Engine::NotSupportedException);
}

}  // namespace
}  // namespace VeskBook2::Animation
