/*
 * Exercises the tween engine by calling Tweens::Update directly with chosen time steps, without
 * the frame loop, so that each expected value can be worked out by hand. The tweened values are
 * mainly locals reached through getter and setter lambdas, with counters and logs recording which
 * callbacks ran. The last group checks that a graphic's cross-fades go through the same engine and
 * change its renderer colour, leaving out the channels they are told to.
 */
#include "platform/anim/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/runtime/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSceneTest.h"

namespace Engine {
namespace {

struct TweenTest : TestWorld {
  // Passes the same step as scaled and unscaled time. With the default step, ten frames make one
  // second.
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) Tweens::Update(dt, dt);
  }
};

TEST_F(TweenTest, ValueRunsFromStartToEndWithItsEase) {
  float value = 2;
  int completed = 0;
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 12, 1).SetEase(Ease::Linear).OnComplete([&] {
    ++completed;
  });
  Frames(1, 0.25f);
  // A quarter of the way from 2 to 12: 2 + 0.25 × 10 = 4.5.
  EXPECT_FLOAT_EQ(value, 4.5f);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(value, 7);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 12);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::TotalActive(), 0);

  Vector3 p(0, 0, 0);
  Tweens::To([&] { return p; }, [&](Vector3 v) { p = v; }, Vector3(10, 0, 0), 1).SetEase(Ease::InQuad);
  Frames(1, 0.5f);
  // InQuad squares the progress: 0.5 × 0.5 × 10 = 2.5.
  EXPECT_FLOAT_EQ(p.x, 2.5f);
}

TEST_F(TweenTest, DelayLoopsAndYoyo) {
  float value = 0;
  int steps = 0, completed = 0;
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1)
                   .SetEase(Ease::Linear)
                   .SetDelay(0.5f)
                   .SetLoops(3, LoopType::Yoyo)
                   .OnStepComplete([&] { ++steps; })
                   .OnComplete([&] { ++completed; });
  struct Step {
    float dt, value;
    int steps;
  };
  // Each row is one update. Less the 0.5 s delay, the tween's own time is 0, 0.25, 1.25, 2.25 and
  // then past its end at 3. The second loop runs backwards, so 1.25 gives 0.75, and the third runs
  // forwards again, so 2.25 gives 0.25. The second row crosses the end of the delay and must spend
  // its remaining 0.25 s on the tween.
  for (auto [dt, expected, stepCount] :
       {Step{0.25f, 0, 0}, Step{0.5f, 0.25f, 0}, Step{1, 0.75f, 1}, Step{1, 0.25f, 2}, Step{1, 1, 3}}) {
    Tweens::Update(dt, dt);
    EXPECT_FLOAT_EQ(value, expected);
    EXPECT_EQ(steps, stepCount);
  }
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());

  // Restart loops jump back; incremental ones carry on from the last end.
  float a = 0, b = 0;
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetEase(Ease::Linear).SetLoops(2);
  Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1, 1)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // One step crosses a loop's end: the restarting tween is 0.5 into its second loop, the
  // incremental one at 1 + 0.5.
  Frames(1, 1.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.5f);
  // A single step over ten loops must add all ten increments: 1.5 + 10 = 11.5.
  Frames(1, 10);
  EXPECT_FLOAT_EQ(b, 11.5f);
}

TEST_F(TweenTest, KillsByTargetIdOwnerAndCompleteNow) {
  // Only the addresses of these are used, as keys to find the tweens by; their values play no
  // part.
  int target = 0, other = 0, owner = 0;
  float v1 = 0, v2 = 0, v3 = 0;
  int completed = 0, killed = 0;
  auto set1 = [&](float v) { v1 = v; };
  Tweens::To([&] { return v1; }, set1, 1, 1).SetTarget(&target).OnKill([&] { ++killed; });
  Tweens::To([&] { return v2; }, [&](float v) { v2 = v; }, 1, 1).SetTarget(&other).SetId("spin");
  Tweens::To([&] { return v3; }, [&](float v) { v3 = v; }, 5, 1).SetOwner(&owner).OnComplete([&] {
    ++completed;
  });
  EXPECT_TRUE(Tweens::IsTweening(&target));
  EXPECT_EQ(Tweens::Kill(&target), 1);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(Tweens::IsTweening(&target));
  EXPECT_EQ(Tweens::KillById("spin"), 1);
  EXPECT_EQ(Tweens::KillById("spin"), 0);
  // Killing with completion first jumps to the end, so v3 becomes 5 and OnComplete runs.
  EXPECT_EQ(Tweens::KillByOwner(&owner, true), 1);
  EXPECT_FLOAT_EQ(v3, 5);
  EXPECT_EQ(completed, 1);
  // Shows that killed tweens write no more: v1 and v2 keep the 0 they had, since no frame ran
  // before the kills.
  Frames(5);
  EXPECT_EQ(v1, 0);
  EXPECT_EQ(v2, 0);
  EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, ATweenDiesWithItsTarget) {
  bool alive = true;
  float value = 0;
  int completed = 0, killed = 0;
  auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1)
                   .SetEase(Ease::Linear)
                   .SetTarget(&value, [&] { return alive; })
                   .OnComplete([&] { ++completed; })
                   .OnKill([&] { ++killed; });
  Frames(1, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  alive = false;
  // The handle asks the alive function itself, so it reports the death before the next update.
  EXPECT_FALSE(tween.IsActive());
  Frames(2, 0.5f);
  EXPECT_FLOAT_EQ(value, 0.5f);  // never written again
  // The target's death runs neither callback, whereas an explicit Kill runs OnKill.
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 0);
  // Completing through a handle whose target is gone must do nothing, not even write the end
  // value.
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(TweenTest, SequencesChainTweensIntervalsAndCallbacks) {
  float x = 0, y = 0;
  std::vector<std::string> log;
  auto seq = Tweens::CreateSequence();
  // The timeline: x runs from 0 to 1 s and y, joined to it, from 0 to 2. The first callback comes
  // after the longer of the two, at 2 s, and the interval puts the second at 3, which is also the
  // whole duration.
  seq.Append(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 10, 1).SetEase(Ease::Linear))
      .Join(Tweens::To([&] { return y; }, [&](float v) { y = v; }, 4, 2).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("after y"); })
      .AppendInterval(1)
      .AppendCallback([&] { log.push_back("end"); })
      .OnComplete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 3);
  Frames(5);  // 0.5 s
  EXPECT_NEAR(x, 5, 1e-4);
  EXPECT_NEAR(y, 1, 1e-4);
  Frames(15);  // 2 s
  // x finished at 1 s and must keep its end value while the sequence goes on.
  EXPECT_NEAR(x, 10, 1e-4);
  EXPECT_NEAR(y, 4, 1e-4);
  EXPECT_EQ(log, (std::vector<std::string>{"after y"}));
  Frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"after y", "end", "complete"}));
  EXPECT_EQ(Tweens::TotalActive(), 0);

  int calls = 0;
  Tweens::DelayedCall(0.3f, [&] { ++calls; });
  Frames(2);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PathsPassTheirWaypointsAtEvenSpeed) {
  Vector3 p(0, 0, 0);
  std::vector<int> reached;
  // The path is 20 units long and takes 2 s, so it covers 10 units a second: 5 along after 0.5 s,
  // and 12.5 along after 1.25 s, which is (10, 2.5). The start value is waypoint 0, so two given
  // points report three indices.
  Tweens::Path([&] { return p; }, [&](Vector3 v) { p = v; }, {{10, 0, 0}, {10, 10, 0}}, 2)
      .SetEase(Ease::Linear)
      .OnWaypointChange([&](int w) { reached.push_back(w); });
  Frames(1, 0.5f);
  EXPECT_EQ(p, Vector3(5, 0, 0));
  Frames(1, 0.75f);
  EXPECT_EQ(p, Vector3(10, 2.5f, 0));
  Frames(1, 1);
  EXPECT_EQ(p, Vector3(10, 10, 0));
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));

  // A Catmull-Rom path passes through every waypoint and ends on the last.
  Vector3 q(0, 0, 0);
  // Starts far above any distance on this path, so the first write replaces it.
  float closest = 100;
  Tweens::Path([&] { return q; },
               [&](Vector3 v) {
                 q = v;
                 closest = std::min(closest, Vector3::Distance(v, {5, 5, 0}));
               },
               {{5, 5, 0}, {10, 0, 0}}, 1, PathType::CatmullRom, 20)
      .SetEase(Ease::Linear);
  // Small steps, so that a written position falls close to the middle waypoint. The straight legs
  // add up to about 14 units, or some 0.14 a step, while coarse steps could jump past the point.
  Frames(100, 0.01f);
  EXPECT_EQ(q, Vector3(10, 0, 0));
  EXPECT_LT(closest, 0.1f);
}

TEST_F(TweenTest, PunchShakeAndJumpEndWhereTheyShould) {
  Vector3 scale(1, 1, 1), pos(0, 0, 0), jump(0, 0, 0);
  float peak = 0, highest = 0;
  Tweens::Punch([&] { return scale; },
                [&](Vector3 v) {
                  scale = v;
                  peak = std::max(peak, v.x);
                },
                {0.5f, 0.5f, 0.5f}, 1, 0, 1);
  Tweens::Shake([&] { return pos; }, [&](Vector3 v) { pos = v; }, {1, 1, 0}, 1);
  Tweens::Jump([&] { return jump; },
               [&](Vector3 v) {
                 jump = v;
                 highest = std::max(highest, v.y);
               },
               {4, 0, 0}, 2, 1, 1)
      .SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NE(pos, Vector3(0, 0, 0));
  // Brings the total to 1.1 s, past the end of all three, so rounding in the summed steps cannot
  // leave one unfinished.
  Frames(6);
  EXPECT_EQ(scale, Vector3(1, 1, 1));
  // Damping eats into the 0.5 punch, so the peak is checked against 1.2 and not the full 1.5.
  EXPECT_GT(peak, 1.2f);
  EXPECT_EQ(pos, Vector3(0, 0, 0));
  EXPECT_EQ(jump, Vector3(4, 0, 0));
  // The single hop is at its top halfway, which the fifth frame lands on at 0.5 s.
  EXPECT_NEAR(highest, 2, 0.05);
}

// A shake's randomness turns the direction of its swings (none at 0, the same path every time),
// keeps each swing within its strength and still ends where the shake started.
TEST_F(TweenTest, AShakesRandomnessTurnsItsSwingsAndItStillEndsWhereItStarted) {
  // -30 and 500 lie outside the range: the negative one must behave like 0, and the large one must
  // still turn the swings without widening them.
  struct Case {
    float randomness;
    bool samePathAsPlain;
  } cases[] = {{0, true}, {90, false}, {180, false}, {-30, true}, {500, false}};
  // With nullopt the argument is left out altogether, so the default is what the other runs are
  // compared with.
  auto path = [this](std::optional<float> randomness) {
    Vector3 pos(0, 0, 0);
    float widest = 0;
    std::vector<Vector3> seen;
    auto set = [&](Vector3 v) {
      pos = v;
      widest = std::max(widest, std::sqrt(v.x * v.x + v.y * v.y));
      seen.push_back(v);
    };
    // The same seed before each shake, so that paths can differ only through the randomness given.
    Random::InitState(3);
    if (randomness)
      Tweens::Shake([&] { return pos; }, set, {2, 2, 0}, 1, 10, *randomness);
    else
      Tweens::Shake([&] { return pos; }, set, {2, 2, 0}, 1, 10);
    Frames(12);
    EXPECT_EQ(pos, Vector3(0, 0, 0));
    // A strength of 2 on both axes allows a diagonal of √(2² + 2²) = √8; the small margin covers
    // rounding.
    EXPECT_LE(widest, std::sqrt(8.0f) + 1e-4f);
    return seen;
  };
  const auto plain = path(std::nullopt);
  for (const auto& c : cases) {
    const auto shaken = path(c.randomness);
    EXPECT_EQ(shaken == plain, c.samePathAsPlain) << c.randomness;
  }
}

TEST_F(TweenTest, FromAndRelative) {
  float a = 10, b = 10;
  Tweens::To([&] { return a; }, [&](float v) { a = v; }, 0, 1).SetEase(Ease::Linear).From();
  // From writes the given value at once, before any update, and then runs back to the 10 it found.
  EXPECT_FLOAT_EQ(a, 0);
  // A relative end is added to the start: 10 + 5 = 15.
  Tweens::To([&] { return b; }, [&](float v) { b = v; }, 5, 1).SetEase(Ease::Linear).SetRelative();
  Frames(10);
  EXPECT_FLOAT_EQ(a, 10);
  EXPECT_FLOAT_EQ(b, 15);
}

// The UI's cross-fades run as tweens of the graphic's tint.
class GraphicCrossFadeTest : public UiTest {};

TEST_F(GraphicCrossFadeTest, AFadeIsALinearTweenThatReplacesTheLastOne) {
  auto* image = MakeImage("fade", {0, 0}, {10, 10});
  image->CrossFadeColor(Color(0, 0, 0, 0), 1, true, false);  // alpha kept
  Tweens::Update(0, 0.25f);                                  // unscaled time only
  // A quarter of the way from white to black gives 0.75, and alpha stays 1 because the fade was
  // told to leave it.
  EXPECT_EQ(image->rendererColor(), Color(0.75f, 0.75f, 0.75f, 1));
  // A fade of no duration ends the running one at once.
  image->CrossFadeColor(Color(1, 0, 0, 1), 0, true, true);
  EXPECT_EQ(image->rendererColor(), Color(1, 0, 0, 1));
  // If the replaced fade were still running, this step would darken the red again.
  Tweens::Update(0.5f, 0.5f);
  EXPECT_EQ(image->rendererColor(), Color(1, 0, 0, 1));
  image->CrossFadeAlpha(0, 0.5f, false);
  Tweens::Update(0.25f, 1);  // game time
  // 0.25 s of the 0.5 s fade gives half the alpha. Had it followed the unscaled second, it would
  // already be at 0.
  EXPECT_EQ(image->rendererColor(), Color(1, 0, 0, 0.5f));
  // The tween dies with its graphic.
  DestroyImmediate(image->gameObject());
  Tweens::Update(0.25f, 0.25f);
  EXPECT_EQ(Tweens::TotalActive(), 0);
}

TEST_F(GraphicCrossFadeTest, OnlyTheChannelsToldFade) {
  struct Case {
    bool useAlpha, useRGB;
    Color halfway;
  };
  // Halfway from white to transparent black, a fading channel reads 0.5 and one left out keeps its
  // 1. With both flags off nothing changes.
  for (auto [useAlpha, useRGB, halfway] :
       {Case{true, true, {0.5f, 0.5f, 0.5f, 0.5f}}, Case{false, true, {0.5f, 0.5f, 0.5f, 1}},
        Case{true, false, {1, 1, 1, 0.5f}}, Case{false, false, {1, 1, 1, 1}}}) {
    auto* image = MakeImage("fade", {0, 0}, {10, 10});
    image->CrossFadeColor(Color(0, 0, 0, 0), 1, true, useAlpha, useRGB);
    Tweens::Update(0, 0.5f);
    EXPECT_EQ(image->rendererColor(), halfway) << useAlpha << useRGB;
    DestroyImmediate(image->gameObject());
  }
}

// A graphic standing for others forwards its colour and cross-fades to them.
TEST_F(GraphicCrossFadeTest, ColourAndFadesCanBeOverridden) {
  // SetColor changes this image and the others, while CrossFadeColor only passes the call on. That
  // is why the group's own renderer colour is still white at the end.
  struct Forwarding : Image {
    std::vector<Graphic*> others;
    void SetColor(Color c) override {
      Image::SetColor(c);
      for (auto* g : others) g->SetColor(c);
    }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB) override {
      for (auto* g : others) g->CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, useRGB);
    }
  };
  auto* other = MakeImage("other", {0, 0}, {10, 10});
  auto* group = other->gameObject()->AddComponent<Forwarding>();
  group->others.push_back(other);
  // Calls go through the base type, so virtual dispatch has to find the overrides.
  Graphic* asGraphic = group;
  asGraphic->SetColor(Color::red());
  EXPECT_EQ(other->color(), Color::red());
  asGraphic->CrossFadeColor(Color::blue(), 0, true, true);  // the four-argument form fades colours too
  EXPECT_EQ(other->rendererColor(), Color::blue());
  EXPECT_EQ(group->rendererColor(), Color::white());
}

}  // namespace
}  // namespace Engine
