#include "activities/reading_writing/trace_parts/TraceRules.h"

#include <algorithm>

namespace TraceRules {

using Engine::Vector2;

Vector2 PositionInLine(Vector2 a, Vector2 b, Vector2 p) {
  Vector2 ab = b - a;
  float len2 = ab.sqrMagnitude();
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
  const float r = seg > 0 ? Vector2::Distance(q, from) / seg : 0;
  const float c = std::clamp(r, 0.0f, 1.0f);
  const Vector2 a = from + (next - from) * c;
  const float adv = Vector2::Distance(a, from);
  if (!(Vector2::Distance(next, touch) < seg && adv > state.forwardDistance)) return out;
  out.to = a;
  out.advance = adv;
  out.lastSegment = s + 1 == last;
  const float share = out.lastSegment ? kLastSegmentShare : kSegmentShare;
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
  if (d > kStray || piecesBeyondSaved >= kMaxPiecesBeyondSaved) {
    out.action = FreeAction::Fail;
    return out;
  }
  if (d < kPointReach) {
    if (s < last) {
      out.action = FreeAction::ReachPoint;
      out.success = s > 0;
    } else {
      out.action = FreeAction::FinishStroke;
      out.success = true;
    }
  }
  return out;
}

}  // namespace TraceRules
