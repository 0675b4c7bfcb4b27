#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Errors.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("index", std::to_string(index));
  keys_.erase(keys_.begin() + index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  RemoveKey(index);
  int at = AddKey(key);
  return at;
}

namespace {

float Wrap(float time, float start, float end, CurveWrapMode mode) {
  float span = end - start;
  if (span <= 0) return start;
  float offset = time - start;
  if (mode == CurveWrapMode::Loop) {
    offset = std::fmod(offset, span);
    if (offset < 0) offset += span;
    return start + offset;
  }
  // Ping-pong: fold into [0, 2 span), then mirror the second half.
  float folded = std::fmod(offset, 2 * span);
  if (folded < 0) folded += 2 * span;
  return start + (folded <= span ? folded : 2 * span - folded);
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const Keyframe& first = keys_.front();
  const Keyframe& last = keys_.back();
  if (keys_.size() == 1) return first.value;
  if (time < first.time) {
    if (preWrapMode != CurveWrapMode::Loop && preWrapMode != CurveWrapMode::PingPong) return first.value;
    time = Wrap(time, first.time, last.time, preWrapMode);
  } else if (time > last.time) {
    if (postWrapMode != CurveWrapMode::Loop && postWrapMode != CurveWrapMode::PingPong) return last.value;
    time = Wrap(time, first.time, last.time, postWrapMode);
  }
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.end()) return last.value;
  if (next == keys_.begin()) return first.value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float dt = b.time - a.time;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float s = (time - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
