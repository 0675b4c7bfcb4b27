#pragma once
// The rules of the pre-writing tracing arrow as functions of the stroke, the arrow's state and one
// touch point: what the touch does, never how it is shown. Positions are in the touch space.
//
// Guided mode: the arrow slides along the segment from point `step` to the next as the finger
// pushes it forward; it takes a point once pushed past it (70 % on the last segment). Free mode:
// the finger draws and must reach the stroke's points in order.
#include <vector>

#include "platform/runtime/Math.h"

namespace TraceRules {

// Distances of the rules, in touch-space units.
inline constexpr float kTouchReach = 80;     // a touch this close to the line's end takes it
inline constexpr float kPointReach = 40;     // free mode: a point is reached this close
inline constexpr float kStray = 220;         // free mode: farther from the due point fails
inline constexpr int kMaxPiecesBeyondSaved = 14;  // free mode: this many pieces without a point fail
inline constexpr float kLastSegmentShare = 0.7f;
inline constexpr float kSegmentShare = 1.0f;

struct GuidedState {
  const std::vector<Engine::Vector2>* points = nullptr;
  int step = 0;
  float forwardDistance = 0;
  Engine::Vector2 arrow;
};

enum class GuidedAction {
  None,          // nothing moves
  LeaveArrow,    // the finger left the arrow: the touch ends
  Advance,       // the arrow and the line go to `to`
  TakePoint,     // as Advance, then point `step` is passed (success); on the last segment a piece is forced
  FinishStroke,  // the arrow is at the last point: the stroke ends
};

struct GuidedResult {
  GuidedAction action = GuidedAction::None;
  Engine::Vector2 to;
  float advance = 0;
  // The segment taken was the stroke's last.
  bool lastSegment = false;
};

// The projection of `p` on the line through `a` and `b` (a when they coincide).
Engine::Vector2 PositionInLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 p);

GuidedResult Guided(const GuidedState& state, Engine::Vector2 touch);

enum class FreeAction {
  Draw,         // the line (when `draw`) and the arrow follow the finger
  Fail,         // strayed or drew too long: failure, the line rolls back to the saved piece
  ReachPoint,   // point `step` reached, not the last (a success when step > 0)
  FinishStroke, // the last point reached: success and the stroke ends
};

struct FreeResult {
  FreeAction action = FreeAction::Draw;
  // The line is drawn to the touch first.
  bool draw = false;
  // A success record goes with the action.
  bool success = false;
};

// `piecesBeyondSaved`: PointCount - lastPoint after the line was drawn to the touch.
FreeResult Free(const std::vector<Engine::Vector2>& points, int step, int piecesBeyondSaved,
                Engine::Vector2 touch);
// Whether the free-mode line is drawn to the touch (before the piece count is known).
bool FreeDraws(const std::vector<Engine::Vector2>& points, int step, Engine::Vector2 touch);

// ---- picture tracing: the same two passes, with its own distances and order of checks ----

inline constexpr float kPictureArrowReach = 100;  // first pass: the finger stays this close to the arrow
inline constexpr float kPictureStartReach = 80;   // second pass: the line starts this close to point 0

// First pass. The finger is pushed along the segment from `step`; a touch behind the segment's
// start counts as no progress (the signed projection, clamped at 0). TakePoint on the last segment
// (70 %) ends the stroke at once.
GuidedResult PictureGuided(const GuidedState& state, Engine::Vector2 touch);

enum class PictureFreeAction {
  None,        // before point 0 is reached: too far to start
  Start,       // point 0 reached: the line starts here
  Draw,        // the line follows the finger
  ReachPoint,  // point `step` reached (success)
  Fail,        // strayed or drew too long: failure, back to the last point reached
};

// Second pass. `started`: the stroke has pieces already; `piecesSincePoint`: pieces committed since
// the last point reached.
PictureFreeAction PictureFree(const std::vector<Engine::Vector2>& points, int step, bool started,
                              int piecesSincePoint, Engine::Vector2 touch);

}  // namespace TraceRules
