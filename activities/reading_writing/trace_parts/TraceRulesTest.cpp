/*
 * Checks the tracing rules as plain functions, with no scene: tables of a stroke state and one
 * touch, each with the action expected. Most cases share one straight stroke of three points, so
 * projected positions can be read straight from the x values. The cases sit close to the limits on
 * purpose, so that changing a distance or the order of checks makes a named case fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/reading_writing/trace_parts/TraceRules.h"

namespace TraceRules {
namespace {

using Engine::Vector2;

// Two segments of 100 each, so a distance along one is also its percentage. Step 0 is an inner
// segment, step 1 the last one and step 2 the end point.
const std::vector<Vector2> kLine{{0, 0}, {100, 0}, {200, 0}};

TEST(TraceRulesTest, GuidedModeMovesOnlyForwardAlongTheSegment) {
  struct Case {
    const char* what;
    int step;
    // The distance already covered on the current segment; a touch must project beyond it to move
    // the arrow.
    float forward;
    Vector2 arrow, touch;
    GuidedAction action;
    Vector2 to;
  } cases[]{
      {"forward along the first segment", 0, 0, {0, 0}, {50, 10}, GuidedAction::Advance, {50, 0}},
      {"backward moves nothing", 0, 50, {50, 0}, {30, 0}, GuidedAction::None, {}},
      {"behind the start moves nothing", 0, 0, {0, 0}, {-20, 0}, GuidedAction::None, {}},
      {"farther from the next point than the segment", 0, 0, {0, 0}, {10, 70}, GuidedAction::None, {}},
      {"the finger left the arrow", 0, 0, {0, 0}, {85, 0}, GuidedAction::LeaveArrow, {}},
      {"at the next point is not yet past it", 0, 60, {60, 0}, {100, 0}, GuidedAction::Advance, {100, 0}},
      {"past the next point takes it", 0, 60, {60, 0}, {101, 0}, GuidedAction::TakePoint, {100, 0}},
      {"the last segment at 71 %", 1, 0, {150, 0}, {171, 0}, GuidedAction::TakePoint, {171, 0}},
      {"the last segment at 69 %", 1, 0, {150, 0}, {169, 0}, GuidedAction::Advance, {169, 0}},
      {"at the last point the stroke ends", 2, 0, {200, 0}, {500, 500}, GuidedAction::FinishStroke, {200, 0}},
  };
  for (const auto& c : cases) {
    GuidedState state{&kLine, c.step, c.forward, c.arrow};
    auto out = Guided(state, c.touch);
    EXPECT_EQ(out.action, c.action) << c.what;
    // The position is compared only for actions that set it; for None and LeaveArrow the expected
    // `to` is just a filler.
    if (c.action == GuidedAction::Advance || c.action == GuidedAction::TakePoint ||
        c.action == GuidedAction::FinishStroke) {
      EXPECT_EQ(out.to, c.to) << c.what;
    }
  }
}

TEST(TraceRulesTest, AnInnerPointIsTakenOnlyPastIt) {
  // Past the corner of a bend: the arrow stops on the point and takes it.
  const std::vector<Vector2> bend{{0, 0}, {100, 0}, {100, 100}};
  // The arrow has covered 90 of the first segment. The touch (105, 30) is about 33.5 from it,
  // within 80, and projects to 105, a ratio of 1.05, so the point is taken and `to` is held at
  // (100, 0).
  GuidedState state{&bend, 0, 90, {90, 0}};
  auto out = Guided(state, {105, 30});
  EXPECT_EQ(out.action, GuidedAction::TakePoint);
  EXPECT_EQ(out.to, (Vector2{100, 0}));
  // The bend has another segment after this one.
  EXPECT_FALSE(out.lastSegment);
}

TEST(TraceRulesTest, FreeModeReachesPointsInOrderAndFailsWhenStraying) {
  struct Case {
    const char* what;
    // `pieces` stands for the pieces drawn since the saved one; 13 may go on and 14 fails.
    int step, pieces;
    Vector2 touch;
    FreeAction action;
    bool draw, success;
  } cases[]{
      {"point 0 reached: no record", 0, 1, {10, 0}, FreeAction::ReachPoint, true, false},
      {"near point 0 but not on it draws", 0, 1, {60, 0}, FreeAction::Draw, true, false},
      {"far from point 0 does not draw", 0, 0, {150, 0}, FreeAction::Draw, false, false},
      {"on the way to point 1", 1, 5, {60, 0}, FreeAction::Draw, true, false},
      {"point 1 reached", 1, 5, {95, 5}, FreeAction::ReachPoint, true, true},
      {"strayed past 220", 1, 5, {100, 230}, FreeAction::Fail, true, false},
      {"fourteen pieces without the point", 1, 14, {60, 0}, FreeAction::Fail, true, false},
      {"thirteen pieces still draw", 1, 13, {60, 0}, FreeAction::Draw, true, false},
      {"the last point ends the stroke", 2, 3, {200, 30}, FreeAction::FinishStroke, true, true},
  };
  for (const auto& c : cases) {
    auto out = Free(kLine, c.step, c.pieces, c.touch);
    EXPECT_EQ(out.action, c.action) << c.what;
    // Checked apart from the action because a failing touch can still draw: after point 0 the line
    // follows the finger even when it strays.
    EXPECT_EQ(out.draw, c.draw) << c.what;
    EXPECT_EQ(out.success, c.success) << c.what;
  }
}

TEST(TraceRulesTest, AOnePointStrokeEndsAtOnce) {
  const std::vector<Vector2> dot{{5, 5}};
  // The only point is also the last, so the stroke finishes before the touch is looked at.
  EXPECT_EQ(Guided({&dot, 0, 0, {5, 5}}, {20, 20}).action, GuidedAction::FinishStroke);
  // Here the distance does count: (20, 20) is about 21.2 from (5, 5), inside the reach of 40.
  auto free = Free(dot, 0, 0, {20, 20});
  EXPECT_EQ(free.action, FreeAction::FinishStroke);
  EXPECT_TRUE(free.success);
}

TEST(TraceRulesTest, PictureTracingTakesPointsAsPreWritingButNeverBackward) {
  struct Case {
    const char* what;
    int step;
    float forward;
    // The reach here is 100 from the arrow. From (100, 0), the touch (150, 80) is about 94.3 away
    // and still advances, though Guided would let go at 80; from (0, 0), the touch (50, 90) is
    // about 103 away and ends the touch.
    Vector2 arrow, touch;
    GuidedAction action;
    Vector2 to;
  } cases[]{
      {"forward", 0, 0, {0, 0}, {40, 5}, GuidedAction::Advance, {40, 0}},
      {"behind the start", 0, 0, {0, 0}, {-60, 0}, GuidedAction::None, {}},
      {"sideways far out still within reach", 1, 0, {100, 0}, {150, 80}, GuidedAction::Advance, {150, 0}},
      {"beyond 100 from the arrow", 0, 0, {0, 0}, {50, 90}, GuidedAction::LeaveArrow, {}},
      {"past an inner point", 0, 90, {90, 0}, {110, 0}, GuidedAction::TakePoint, {100, 0}},
      {"71 % of the last segment snaps to its end", 1, 0, {150, 0}, {171, 0}, GuidedAction::TakePoint, {200, 0}},
      {"nothing at the last point", 2, 0, {200, 0}, {200, 0}, GuidedAction::None, {}},
  };
  for (const auto& c : cases) {
    auto out = PictureGuided({&kLine, c.step, c.forward, c.arrow}, c.touch);
    EXPECT_EQ(out.action, c.action) << c.what;
    // As above, `to` means something only when the arrow moves. The 71 % case expects (200, 0),
    // the end of the stroke, where Guided gives (171, 0).
    if (c.action == GuidedAction::Advance || c.action == GuidedAction::TakePoint) {
      EXPECT_EQ(out.to, c.to) << c.what;
    }
  }
}

TEST(TraceRulesTest, PictureTracingsSecondPassStartsAtPointZeroWithoutARecord) {
  struct Case {
    const char* what;
    int step;
    // Matters at step 0 only: while it is false, even 20 pieces and a touch at (500, 500) give
    // None instead of Fail.
    bool started;
    int pieces;
    Vector2 touch;
    PictureFreeAction action;
  } cases[]{
      {"too far to start", 0, false, 0, {90, 0}, PictureFreeAction::None},
      {"starts near point 0", 0, false, 0, {70, 0}, PictureFreeAction::Start},
      {"far before the start is no failure", 0, false, 20, {500, 500}, PictureFreeAction::None},
      {"drawing towards point 1", 1, true, 3, {50, 0}, PictureFreeAction::Draw},
      {"point 1 reached", 1, true, 3, {70, 0}, PictureFreeAction::ReachPoint},
      {"fourteen pieces since the last point", 1, true, 14, {70, 0}, PictureFreeAction::Fail},
      {"strayed", 2, true, 1, {200, 221}, PictureFreeAction::Fail},
  };
  // Two cases share the touch (70, 0), 30 from point 1: with 3 pieces it reaches the point, with
  // 14 it fails, which fixes the order of the two checks.
  for (const auto& c : cases) EXPECT_EQ(PictureFree(kLine, c.step, c.started, c.pieces, c.touch), c.action) << c.what;
}

}  // namespace
}  // namespace TraceRules
