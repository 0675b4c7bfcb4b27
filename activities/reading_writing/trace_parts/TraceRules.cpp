/*
 * Decides what one touch does to a stroke, from the stroke's points and the progress passed in.
 * Nothing is stored between calls: the caller applies the returned action and passes the new step,
 * arrow and distance next time. The guided functions project the touch on the current segment,
 * while the free ones compare its distance to the point that is due.
 */
#include "activities/reading_writing/trace_parts/TraceRules.h"

#include <algorithm>

namespace TraceRules {

using Engine::Vector2;

Vector2 PositionInLine(Vector2 a, Vector2 b, Vector2 p) {
  Vector2 ab = b - a;
  float len2 = ab.sqrMagnitude();
  // Coinciding points have no direction, and dividing by their length would fail.
  if (len2 <= 0) return a;
  float k = ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2;
  return a + ab * k;
}

GuidedResult Guided(const GuidedState& state, Vector2 touch) {
  GuidedResult out;
  if (!state.points || state.points->empty()) return out;
  const auto& P = *state.points;
  const int last = static_cast<int>(P.size()) - 1;
  const int s = std::clamp(state.step, 0, last);
  if (s == last) {
    out.action = GuidedAction::FinishStroke;
    out.to = P[static_cast<size_t>(s)];
    return out;
  }
  const Vector2 from = P[static_cast<size_t>(s)], next = P[static_cast<size_t>(s + 1)];
  const float seg = Vector2::Distance(next, from);
  if (Vector2::Distance(state.arrow, touch) >= kTouchReach) {
    out.action = GuidedAction::LeaveArrow;
    return out;
  }
  const Vector2 q = PositionInLine(from, next, touch);
  // The ratio is unsigned, so a touch 20 behind the start of a 100-long segment also gives 0.2.
  // The distance test below sorts it out: that touch is 120 from the next point, not under 100.
  const float r = seg > 0 ? Vector2::Distance(q, from) / seg : 0;
  const float c = std::clamp(r, 0.0f, 1.0f);
  const Vector2 a = from + (next - from) * c;
  const float adv = Vector2::Distance(a, from);
  if (!(Vector2::Distance(next, touch) < seg && adv > state.forwardDistance)) return out;
  out.to = a;
  out.advance = adv;
  out.lastSegment = s + 1 == last;
  const float share = out.lastSegment ? kLastSegmentShare : kSegmentShare;
  // Uses the unclamped ratio: on an inner segment of 100, a touch at 101 gives 1.01 and takes the
  // point, while `to` stays at 100.
  out.action = r > share ? GuidedAction::TakePoint : GuidedAction::Advance;
  return out;
}

bool FreeDraws(const std::vector<Vector2>& points, int step, Vector2 touch) {
  if (points.empty()) return false;
  const int s = std::clamp(step, 0, static_cast<int>(points.size()) - 1);
  return s > 0 || Vector2::Distance(points[static_cast<size_t>(s)], touch) < kTouchReach;
}

FreeResult Free(const std::vector<Vector2>& points, int step, int piecesBeyondSaved, Vector2 touch) {
  FreeResult out;
  if (points.empty()) return out;
  const int last = static_cast<int>(points.size()) - 1;
  const int s = std::clamp(step, 0, last);
  const float d = Vector2::Distance(points[static_cast<size_t>(s)], touch);
  out.draw = FreeDraws(points, step, touch);
  // Checked before reaching, so a touch right on the point still fails once the piece limit is
  // met.
  if (d > kStray || piecesBeyondSaved >= kMaxPiecesBeyondSaved) {
    out.action = FreeAction::Fail;
    return out;
  }
  if (d < kPointReach) {
    if (s < last) {
      out.action = FreeAction::ReachPoint;
      // Point 0 is only where the stroke starts, so reaching it earns no success.
      out.success = s > 0;
    } else {
      out.action = FreeAction::FinishStroke;
      out.success = true;
    }
  }
  return out;
}

GuidedResult PictureGuided(const GuidedState& state, Vector2 touch) {
  GuidedResult out;
  if (!state.points || state.points->size() < 2) return out;
  const auto& P = *state.points;
  const int last = static_cast<int>(P.size()) - 1;
  const int s = state.step;
  // The last point has no segment after it, so nothing happens there, unlike in Guided, which
  // finishes the stroke.
  if (s < 0 || s >= last) return out;
  if (Vector2::Distance(state.arrow, touch) >= kPictureArrowReach) {
    out.action = GuidedAction::LeaveArrow;
    return out;
  }
  const Vector2 from = P[static_cast<size_t>(s)], next = P[static_cast<size_t>(s + 1)];
  const Vector2 ab = next - from;
  const float seg = ab.magnitude();
  // Signed: a touch behind the start never advances.
  const float r = seg > 0 ? std::max(0.0f, ((touch.x - from.x) * ab.x + (touch.y - from.y) * ab.y) / (seg * seg)) : 0;
  const Vector2 a = from + ab * std::min(r, 1.0f);
  const float adv = Vector2::Distance(a, from);
  // Progress must strictly grow: a finger resting or sliding back gives None.
  if (!(adv > state.forwardDistance)) return out;
  out.to = a;
  out.advance = adv;
  out.lastSegment = s + 1 == last;
  const float share = out.lastSegment ? kLastSegmentShare : kSegmentShare;
  if (r > share) {
    out.action = GuidedAction::TakePoint;
    // Past 70 % the arrow jumps to the end: on a last segment from 100 to 200, a touch at 171
    // gives 200.
    if (out.lastSegment) out.to = next;
  } else {
    out.action = GuidedAction::Advance;
  }
  return out;
}

PictureFreeAction PictureFree(const std::vector<Vector2>& points, int step, bool started, int piecesSincePoint,
                              Vector2 touch) {
  if (points.empty() || step < 0 || step >= static_cast<int>(points.size())) return PictureFreeAction::None;
  const float d = Vector2::Distance(points[static_cast<size_t>(step)], touch);
  // Until the line has begun, neither distance nor piece count can fail the stroke.
  if (step == 0 && !started) return d < kPictureStartReach ? PictureFreeAction::Start : PictureFreeAction::None;
  if (d > kStray || piecesSincePoint >= kMaxPiecesBeyondSaved) return PictureFreeAction::Fail;
  // Exactly 40 away still draws; only a closer touch reaches the point.
  return d >= kPointReach ? PictureFreeAction::Draw : PictureFreeAction::ReachPoint;
}

}  // namespace TraceRules
