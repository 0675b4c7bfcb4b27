/*
 * Turns the pen's drawing into judged lines, by polling rather than by events. `LateUpdate`
 * gathers one point a frame while the pen draws, and the first frame without drawing hands them to
 * `EndLine`, which updates coverage, builds the record and runs the callbacks. `SetGuide` and
 * `Restart` cut the guide into evenly spaced samples, so coverage is a count of samples hit.
 * `guide_` and `progress_` share their indices and must be rebuilt together.
 */
#include "activities/common/TraceBoard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/debug/Debug.h"
#include "platform/scene/Runtime.h"

namespace Activities {

using Engine::Vector2;

namespace {

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float length2 = ab.x * ab.x + ab.y * ab.y;
  // A segment of zero length would divide by zero; t = 0 measures to its single point instead.
  float t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return Vector2::Distance(p, a + ab * t);
}

// Distance from `p` to the polyline (a lone point when it has one).
float DistanceToPolyline(Vector2 p, const std::vector<Vector2>& polyline) {
  if (polyline.size() == 1) return Vector2::Distance(p, polyline.front());
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 1; i < polyline.size(); ++i)
    best = std::min(best, DistanceToSegment(p, polyline[i - 1], polyline[i]));
  return best;
}

// Points every `spacing` along the polyline, both ends included.
std::vector<Vector2> Resample(const std::vector<Vector2>& polyline, float spacing) {
  // Needs at least one point, which `SetGuide` ensures by dropping empty strokes.
  std::vector<Vector2> samples{polyline.front()};
  float carried = 0;  // distance walked since the last sample
  for (size_t i = 1; i < polyline.size(); ++i) {
    Vector2 a = polyline[i - 1], b = polyline[i];
    float length = Vector2::Distance(a, b);
    if (!(length > 0) || !std::isfinite(length)) continue;
    float at = spacing - carried;
    for (; at <= length; at += spacing) samples.push_back(Vector2::Lerp(a, b, at / length));
    // The remainder keeps the spacing even across corners: with spacing 6 and two segments of 10,
    // the first gives a sample at 6 and carries 4, so the second starts at 2 and then 8.
    carried = length - (at - spacing);
  }
  if (Vector2::Distance(samples.back(), polyline.back()) > 0) samples.push_back(polyline.back());
  return samples;
}

VeskData::TracePoint ToRecordPoint(Vector2 p) {
  return {static_cast<int64_t>(std::trunc(p.x)), static_cast<int64_t>(std::trunc(p.y))};
}

}  // namespace

float TraceBoard::SampleSpacing() const {
  // Half the tolerance: a line that passes a stretch within tolerance covers its samples.
  float half = std::isfinite(tolerance) ? tolerance / 2 : 0;
  // The floor of 1 also keeps `Resample` advancing when the tolerance is zero, negative or not
  // finite.
  return std::max(1.0f, half);
}

void TraceBoard::SetGuide(const std::vector<Stroke>& strokes) {
  guide_.clear();
  for (size_t i = 0; i < strokes.size(); ++i) {
    if (strokes[i].empty()) {
      Debug::LogError("TraceBoard : stroke " + std::to_string(i) + " has no points");
      continue;
    }
    // Later strokes move down past a dropped one, so reported indices refer to `guide()`, not to
    // the caller's list.
    guide_.push_back(strokes[i]);
  }
  Restart();
}

void TraceBoard::Restart() {
  progress_.clear();
  for (auto& stroke : guide_) {
    Progress p;
    // Spacing is fixed here: a tolerance changed later affects judging at once, but the samples
    // only after the next restart.
    p.samples = Resample(stroke, SampleSpacing());
    p.covered.assign(p.samples.size(), false);
    progress_.push_back(std::move(p));
  }
  completeReported_ = false;
  stopwatchStart_ = Engine::Time::unscaledTime();
}

float TraceBoard::Coverage(int stroke) const {
  if (stroke < 0 || stroke >= StrokeCount()) return 0;
  auto& p = progress_[stroke];
  return static_cast<float>(p.coveredCount) / static_cast<float>(p.samples.size());
}

bool TraceBoard::IsDone(int stroke) const {
  return stroke >= 0 && stroke < StrokeCount() && progress_[stroke].done;
}

int TraceBoard::DueStroke() const {
  for (int i = 0; i < StrokeCount(); ++i)
    if (!progress_[i].done) return i;
  return -1;
}

void TraceBoard::LateUpdate() {
  bool drawing = pen && pen->IsDrawing();
  if (drawing) {
    if (!tracing_) {
      tracing_ = true;
      line_.clear();
    }
    // The board paints at pixel = local + half its size.
    Vector2 point = pen->previous_drag_position -
                    Vector2(static_cast<float>(pen->width()) / 2, static_cast<float>(pen->height()) / 2);
    // A resting finger adds no repeats, which would otherwise weigh on the share of points near
    // the guide.
    if (line_.empty() || line_.back().x != point.x || line_.back().y != point.y) line_.push_back(point);
  } else if (tracing_) {
    EndLine();
  }
}

void TraceBoard::OnDisable() {
  tracing_ = false;
  line_.clear();
}

void TraceBoard::EndLine() {
  tracing_ = false;
  auto line = std::move(line_);
  line_.clear();
  if (line.empty()) return;
  // The slack takes up float rounding in the projections, so that a zero tolerance still counts
  // the line's own pixels.
  float tol = (std::isfinite(tolerance) ? std::max(0.0f, tolerance) : 0) + 1e-3f;

  auto pointsNear = [&](int stroke) {
    int near = 0;
    for (auto& p : line) near += DistanceToPolyline(p, guide_[stroke]) <= tol;
    return near;
  };
  int target = DueStroke();
  int targetNear = 0;
  // Once all strokes are done nothing is due, so even an ordered board picks the nearest stroke
  // for the record.
  if (inOrder && target >= 0) {
    targetNear = pointsNear(target);
  } else {
    // The stroke most of the line lies near; the lowest index on a tie.
    target = -1;
    for (int i = 0; i < StrokeCount(); ++i) {
      int near = pointsNear(i);
      if (target < 0 || near > targetNear) target = i, targetNear = near;
    }
  }

  std::vector<int> newlyDone;
  for (int i = 0; i < StrokeCount(); ++i) {
    // The due stroke is looked up again on each pass, so a line that finishes one stroke can go on
    // to cover the next; the record still names the stroke due at the start.
    if (inOrder && i != DueStroke()) continue;
    auto& p = progress_[i];
    for (size_t s = 0; s < p.samples.size(); ++s)
      if (!p.covered[s] && DistanceToPolyline(p.samples[s], line) <= tol) {
        p.covered[s] = true;
        ++p.coveredCount;
      }
    if (!p.done && Coverage(i) >= strokeDone) {
      p.done = true;
      newlyDone.push_back(i);
    }
  }

  LineRecord record;
  record.index = std::max(target, 0);
  record.startPoint = ToRecordPoint(line.front());
  for (auto& p : line) record.line.push_back(ToRecordPoint(p));
  record.pointCount = static_cast<int64_t>(record.line.size());
  // The stroke may have been done by an earlier line. At a share of 0.8, a line of 7 points needs
  // 5.6, so 6 of them near. With no guide the target is -1, which is never done.
  record.outcome =
      IsDone(target) && static_cast<float>(targetNear) >= onGuideShare * static_cast<float>(line.size());
  float now = Engine::Time::unscaledTime();
  record.duration = std::llround((now - stopwatchStart_) * 1000.0);
  if (record.outcome) stopwatchStart_ = now;

  // A callback may destroy the board.
  Engine::Ref<TraceBoard> self = this;
  if (onLine) onLine(record);
  for (int stroke : newlyDone) {
    if (!self) return;
    if (onStrokeDone) onStrokeDone(stroke);
  }
  if (self && IsComplete() && !completeReported_) {
    // Set before the call, so that a callback which restarts the board keeps its cleared flag.
    completeReported_ = true;
    if (onComplete) onComplete();
  }
}

}  // namespace Activities
