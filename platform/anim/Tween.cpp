#include "platform/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Random.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"

namespace Engine {

namespace detail {

struct TweenState {
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  float overshoot = Easing::DefaultOvershoot, amplitude = 1, period = 0;
  std::optional<AnimationCurve> curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::string id;
  const void* target = nullptr;
  std::function<bool()> alive;
  const void* owner = nullptr;
  bool ignoreTimeScale = false, relative = false, from = false;

  // Scene membership: the bound object's scene while it lives, else the scene active when made.
  Ref<GameObject> sceneObject;
  bool boundByOwner = false;
  int madeInScene = 0;

  // Reads the start value (once, when the tween starts) and writes the value for an eased
  // progress within loop `loop`.
  std::function<void(TweenState&)> capture;
  std::function<void(TweenState&, float eased, int loop)> render;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  std::function<void(int)> onWaypointChange;

  bool active = true, playing = true, started = false, complete = false, inSequence = false;
  float delayElapsed = 0, position = 0;
  int completedLoops = 0;

  // Sequences.
  struct Item {
    float at = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
  };
  bool isSequence = false;
  std::vector<Item> items;
  float lastInsertAt = 0;
  int sequenceLoop = -1;
  float sequenceLast = -1;

  float Total() const {
    if (loops < 0) return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(loops);
  }
  float Eased(float t) const {
    if (curve) return curve->Evaluate(t);
    return Easing::Evaluate(ease, t, overshoot, amplitude, period);
  }
};

}  // namespace detail

using detail::TweenState;

namespace {

struct Registry {
  std::vector<std::shared_ptr<TweenState>> tweens;
  std::optional<ScopedHook> update;  // once installed
  // Handles kept from a reset world test as inactive.
  ~Registry() {
    for (auto& t : tweens) t->active = false;
  }
};

PerWorld<Registry> registry;

// True while tweens jump to their ends: every callback but OnKill is skipped.
bool jumping = false;

Registry& Reg() { return *registry; }

void Safely(const std::function<void()>& callback, const char* what) {
  if (!callback || jumping) return;
  try {
    callback();
  } catch (const std::exception& e) {
    Log::Exception(e, std::string("Tween ") + what, true);
  }
}

void Start(TweenState& s) {
  if (s.started) return;
  s.started = true;
  if (s.capture) s.capture(s);
  Safely(s.onStart, "OnStart");
}

// Writes the value at `position` seconds of the timeline (delay excluded). With `endOfLoop`, a
// position on a loop boundary is the end of the loop before it, not the start of the next.
void RenderAt(TweenState& s, float position, bool endOfLoop = false) {
  Start(s);
  float total = s.Total();
  position = std::clamp(position, 0.0f, total);
  int loop = 0;
  float local = 1;
  if (s.duration > 0) {
    loop = static_cast<int>(std::floor(position / s.duration));
    if (s.loops > 0 && loop >= s.loops) loop = s.loops - 1;
    if (endOfLoop && loop > 0 && static_cast<float>(loop) * s.duration >= position) --loop;
    local = std::min(1.0f, (position - static_cast<float>(loop) * s.duration) / s.duration);
  } else if (s.loops > 0) {
    loop = s.loops - 1;
  }
  float t = s.loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - local : local;
  if (s.render) {
    try {
      s.render(s, s.isSequence ? t : s.Eased(t), loop);
    } catch (const std::exception& e) {
      Log::Exception(e, "Tween update", true);
    }
  }
}

void Finish(TweenState& s, bool callComplete) {
  s.active = false;
  if (callComplete) {
    s.complete = true;
    Safely(s.onComplete, "OnComplete");
  }
  // OnKill runs even when jumping to the end: it releases what the tween holds.
  bool wasJumping = jumping;
  jumping = false;
  Safely(s.onKill, "OnKill");
  jumping = wasJumping;
}

bool TargetGone(const TweenState& s) { return s.alive && !s.alive(); }

// Moves the timeline forward by `step` seconds, firing callbacks; false once the tween is done.
void Advance(TweenState& s, float step) {
  if (!s.active || !s.playing) return;
  if (TargetGone(s)) {
    s.active = false;
    return;
  }
  if (s.delayElapsed < s.delay) {
    s.delayElapsed += step;
    if (s.delayElapsed < s.delay) return;
    step = s.delayElapsed - s.delay;
  }
  s.position += step;
  // Frame steps summed in floats fall short of round totals by a few ulps.
  if (s.loops > 0 && s.position < s.Total() && s.position >= s.Total() - 1e-5f) s.position = s.Total();
  RenderAt(s, s.position);
  if (!s.active) return;  // killed by its own callback
  int done = s.duration > 0 ? static_cast<int>(std::floor(s.position / s.duration + 1e-6f)) : s.loops;
  if (s.loops > 0) done = std::min(done, s.loops);
  while (s.completedLoops < done) {
    ++s.completedLoops;
    Safely(s.onStepComplete, "OnStepComplete");
  }
  Safely(s.onUpdate, "OnUpdate");
  if (s.active && s.loops > 0 && s.position >= s.Total()) Finish(s, true);
}

void CompleteNow(TweenState& s) {
  if (!s.active) return;
  if (TargetGone(s)) {
    s.active = false;
    return;
  }
  float end = s.loops < 0 ? s.duration * static_cast<float>(s.completedLoops + 1) : s.Total();
  s.delayElapsed = s.delay;
  s.position = end;
  RenderAt(s, end, true);
  if (s.active) Finish(s, true);
}

std::shared_ptr<TweenState> NewState(float duration) {
  auto state = std::make_shared<TweenState>();
  state->duration = std::max(0.0f, duration);
  state->madeInScene = SceneManager::GetActiveScene().handle();
  Tweens::Install();
  Reg().tweens.push_back(state);
  return state;
}

template <class T>
Tween ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  struct Values {
    T start{}, end{}, given{};
  };
  auto values = std::make_shared<Values>();
  values->given = end;
  auto state = NewState(duration);
  state->capture = [values, getter = std::move(getter)](TweenState& s) {
    T current = getter ? getter() : T{};
    T target = s.relative ? current + values->given : values->given;
    values->start = s.from ? target : current;
    values->end = s.from ? current : target;
  };
  state->render = [values, setter = std::move(setter)](TweenState& s, float e, int loop) {
    T v = values->start + (values->end - values->start) * e;
    if (s.loopType == LoopType::Incremental) v = v + (values->end - values->start) * static_cast<float>(loop);
    if (setter) setter(v);
  };
  return Tween(state);
}

// Arc-length table over sampled points for even speed along a path.
struct PathTable {
  std::vector<Vector3> points;
  std::vector<float> lengths;     // cumulative, per point
  std::vector<float> waypointAt;  // cumulative length at each waypoint (0: the start)

  Vector3 At(float distance) const {
    if (points.size() == 1 || distance <= 0) return points.front();
    if (distance >= lengths.back()) return points.back();
    auto it = std::upper_bound(lengths.begin(), lengths.end(), distance);
    std::size_t i = static_cast<std::size_t>(it - lengths.begin());
    float span = lengths[i] - lengths[i - 1];
    float f = span > 0 ? (distance - lengths[i - 1]) / span : 0;
    return Vector3::LerpUnclamped(points[i - 1], points[i], f);
  }
};

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

PathTable BuildPath(const std::vector<Vector3>& nodes, PathType type, int resolution) {
  PathTable table;
  resolution = std::max(1, resolution);
  table.points.push_back(nodes.front());
  table.waypointAt.push_back(0);
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    if (type == PathType::Linear) {
      table.points.push_back(nodes[i + 1]);
    } else {
      Vector3 p0 = i == 0 ? nodes[0] * 2 - nodes[1] : nodes[i - 1];
      Vector3 p3 = i + 2 < nodes.size() ? nodes[i + 2] : nodes[i + 1] * 2 - nodes[i];
      for (int k = 1; k <= resolution; ++k)
        table.points.push_back(
            CatmullRom(p0, nodes[i], nodes[i + 1], p3, static_cast<float>(k) / resolution));
    }
    table.waypointAt.push_back(-1);  // filled below
  }
  table.lengths.assign(table.points.size(), 0);
  for (std::size_t i = 1; i < table.points.size(); ++i)
    table.lengths[i] = table.lengths[i - 1] + Vector3::Distance(table.points[i - 1], table.points[i]);
  std::size_t step = type == PathType::Linear ? 1 : static_cast<std::size_t>(resolution);
  for (std::size_t w = 1; w < table.waypointAt.size(); ++w) table.waypointAt[w] = table.lengths[w * step];
  return table;
}

}  // namespace

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (state_) {
    state_->ease = ease;
    state_->overshoot = overshoot;
    state_->curve.reset();
  }
  return *this;
}
Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (state_) {
    state_->ease = ease;
    state_->amplitude = amplitude;
    state_->period = period;
    state_->curve.reset();
  }
  return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
  if (state_) state_->curve = std::move(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (state_) {
    state_->loops = loops < 0 ? -1 : std::max(1, loops);
    state_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (state_) state_->id = std::move(id);
  return *this;
}
Tween& Tween::SetTarget(const void* target, std::function<bool()> alive) {
  if (state_) {
    state_->target = target;
    state_->alive = std::move(alive);
  }
  return *this;
}
Tween& Tween::SetOwner(const void* owner) {
  if (state_) state_->owner = owner;
  return *this;
}
Tween& Tween::BindToObject(const GameObject* object, bool isOwner) {
  if (!state_ || !object || (state_->boundByOwner && !isOwner)) return *this;
  state_->sceneObject = Ref<GameObject>(const_cast<GameObject*>(object));
  state_->boundByOwner = isOwner;
  return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (state_) state_->ignoreTimeScale = ignoreTimeScale;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (state_) state_->relative = relative;
  return *this;
}
Tween& Tween::From() {
  if (state_ && !state_->started) {
    state_->from = true;
    // The value jumps to the given start at once, as the caller expects to see it there.
    Start(*state_);
    RenderAt(*state_, 0);
  }
  return *this;
}
Tween& Tween::OnStart(std::function<void()> c) {
  if (state_) state_->onStart = std::move(c);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> c) {
  if (state_) state_->onUpdate = std::move(c);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> c) {
  if (state_) state_->onStepComplete = std::move(c);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> c) {
  if (state_) state_->onComplete = std::move(c);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> c) {
  if (state_) state_->onKill = std::move(c);
  return *this;
}
Tween& Tween::OnWaypointChange(std::function<void(int)> c) {
  if (state_) state_->onWaypointChange = std::move(c);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!state_ || !state_->active) return;
  if (complete)
    CompleteNow(*state_);
  else
    Finish(*state_, false);
}
void Tween::Complete() {
  if (state_) CompleteNow(*state_);
}
void Tween::Pause() {
  if (state_) state_->playing = false;
}
void Tween::Play() {
  if (state_) state_->playing = true;
}
void Tween::Goto(float position, bool andPlay) {
  if (!state_ || !state_->active) return;
  state_->delayElapsed = state_->delay;
  state_->position = std::clamp(position, 0.0f, state_->Total());
  RenderAt(*state_, state_->position);
  state_->playing = andPlay;
}
bool Tween::IsActive() const { return state_ && state_->active && !TargetGone(*state_); }
bool Tween::IsPlaying() const { return IsActive() && state_->playing; }
bool Tween::IsComplete() const { return state_ && state_->complete; }
float Tween::Duration(bool includeLoops) const {
  if (!state_) return 0;
  return includeLoops ? state_->Total() : state_->duration;
}
float Tween::Elapsed(bool includeLoops) const {
  if (!state_) return 0;
  if (includeLoops || state_->duration <= 0) return state_->position;
  return state_->position -
         state_->duration *
             static_cast<float>(std::min(state_->completedLoops,
                                         state_->loops < 0 ? state_->completedLoops : state_->loops - 1));
}
int Tween::CompletedLoops() const { return state_ ? state_->completedLoops : 0; }
const std::string& Tween::id() const {
  static const std::string none;
  return state_ ? state_->id : none;
}

// Sequences: children are driven by the sequence's local time.
namespace {

float ChildSpan(const TweenState& child) {
  return child.delay + (child.loops < 0 ? child.duration : child.Total());
}

void RenderSequence(TweenState& s, float t, int loop) {
  float local = t * s.duration;
  if (loop != s.sequenceLoop) {
    s.sequenceLoop = loop;
    s.sequenceLast = -1;
  }
  for (auto& item : s.items) {
    if (item.callback) {
      if (s.sequenceLast < item.at && item.at <= local) Safely(item.callback, "sequence callback");
      continue;
    }
    TweenState& child = *item.tween;
    if (TargetGone(child)) continue;
    float q = local - item.at - child.delay;
    if (q < 0 && !child.started) continue;
    float childTotal = child.loops < 0 ? child.duration : child.Total();
    child.position = std::clamp(q, 0.0f, childTotal);
    RenderAt(child, child.position);
    if (child.position >= childTotal && !child.complete) {
      child.complete = true;
      Safely(child.onComplete, "OnComplete");
    } else if (child.position < childTotal) {
      child.complete = false;
    }
  }
  s.sequenceLast = local;
}

void Adopt(TweenState& sequence, const std::shared_ptr<TweenState>& child, float at) {
  child->inSequence = true;
  sequence.items.push_back({at, child, nullptr});
  sequence.lastInsertAt = at;
  sequence.duration = std::max(sequence.duration, at + ChildSpan(*child));
}

}  // namespace

Sequence& Sequence::Append(Tween tween) {
  if (state_ && tween.state()) Adopt(*state_, tween.state(), state_->duration);
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  if (state_ && tween.state()) Adopt(*state_, tween.state(), state_->lastInsertAt);
  return *this;
}
Sequence& Sequence::Insert(float at, Tween tween) {
  if (state_ && tween.state()) Adopt(*state_, tween.state(), std::max(0.0f, at));
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (state_) state_->duration += std::max(0.0f, seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (!state_) return *this;
  seconds = std::max(0.0f, seconds);
  for (auto& item : state_->items) item.at += seconds;
  state_->duration += seconds;
  state_->lastInsertAt += seconds;
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(state_ ? state_->duration : 0, std::move(callback));
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (state_) {
    state_->items.push_back({std::max(0.0f, at), nullptr, std::move(callback)});
    state_->duration = std::max(state_->duration, at);
  }
  return *this;
}

Sequence Tweens::CreateSequence() {
  auto state = NewState(0);
  state->isSequence = true;
  state->ease = Ease::Linear;
  state->render = RenderSequence;
  return Sequence(state);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  return ValueTween<float>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
  return ValueTween<Vector2>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
  return ValueTween<Vector3>(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
  return ValueTween<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                    float duration, int vibrato, float elasticity) {
  auto start = std::make_shared<Vector3>();
  auto state = NewState(duration);
  state->ease = Ease::Linear;
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  // Half-swings over the duration: at least one out and one back.
  float halfSwings = std::max(2.0f, std::round(2.0f * static_cast<float>(vibrato) * duration));
  state->capture = [start, getter](TweenState&) { *start = getter ? getter() : Vector3(); };
  state->render = [start, setter, punch, halfSwings, elasticity](TweenState&, float t, int) {
    float wave = std::sin(t * halfSwings * Mathf::PI / 2);
    // Past the start (negative lobes) the swing is scaled by the elasticity.
    if (wave < 0) wave *= elasticity;
    float decay = 1 - t;
    Vector3 v = t >= 1 ? *start : *start + punch * (wave * decay);
    if (setter) setter(v);
  };
  return Tween(state);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength,
                    float duration, int vibrato, float randomness) {
  auto start = std::make_shared<Vector3>();
  auto turns = std::make_shared<std::vector<float>>();
  auto state = NewState(duration);
  state->ease = Ease::Linear;
  float cycles = std::max(1.0f, static_cast<float>(vibrato) * duration);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  state->capture = [start, turns, getter, cycles, randomness](TweenState&) {
    *start = getter ? getter() : Vector3();
    turns->clear();
    // One turn of direction a swing, drawn as the shake begins.
    if (randomness > 0)
      for (int k = 0; k <= static_cast<int>(std::ceil(cycles)); ++k)
        turns->push_back(Random::Range(-randomness, randomness) * Mathf::Deg2Rad);
  };
  state->render = [start, turns, setter, strength, cycles](TweenState&, float t, int) {
    float decay = 1 - t;
    float a = t * cycles * 2 * Mathf::PI;
    Vector3 offset(strength.x * std::sin(a), strength.y * std::sin(a * 1.37f + 1.1f),
                   strength.z * std::sin(a * 0.83f + 2.3f));
    if (!turns->empty()) {
      size_t k = std::min(turns->size() - 1, static_cast<size_t>(t * cycles));
      float c = std::cos((*turns)[k]), s = std::sin((*turns)[k]);
      offset = Vector3(offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z);
    }
    if (setter) setter(t >= 1 ? *start : *start + offset * decay);
  };
  return Tween(state);
}

Tween Tweens::Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                   float jumpPower, int numJumps, float duration) {
  auto start = std::make_shared<Vector3>();
  auto state = NewState(duration);
  numJumps = std::max(1, numJumps);
  state->capture = [start, getter](TweenState&) { *start = getter ? getter() : Vector3(); };
  state->render = [start, setter, end, jumpPower, numJumps](TweenState& s, float e, int) {
    // The ease shapes the travel; the hops follow the plain time so each lands.
    float t = s.duration > 0
                  ? std::clamp(s.position / s.duration - std::floor(s.position / s.duration), 0.0f, 1.0f)
                  : 1;
    if (s.position >= s.Total()) t = 1;
    Vector3 v = Vector3::LerpUnclamped(*start, end, e);
    v.y += jumpPower * std::fabs(std::sin(t * static_cast<float>(numJumps) * Mathf::PI));
    if (setter) setter(v);
  };
  return Tween(state);
}

Tween Tweens::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   std::vector<Vector3> waypoints, float duration, PathType type, int resolution) {
  struct PathData {
    std::vector<Vector3> waypoints;
    PathTable table;
    int lastWaypoint = -1;
  };
  auto data = std::make_shared<PathData>();
  data->waypoints = std::move(waypoints);
  auto state = NewState(duration);
  state->capture = [data, getter, type, resolution](TweenState&) {
    std::vector<Vector3> nodes;
    nodes.push_back(getter ? getter() : Vector3());
    nodes.insert(nodes.end(), data->waypoints.begin(), data->waypoints.end());
    data->table = BuildPath(nodes, type, resolution);
  };
  state->render = [data, setter](TweenState& s, float e, int loop) {
    const PathTable& table = data->table;
    float distance = e * table.lengths.back();
    if (setter) setter(table.At(distance));
    if (loop > 0 && s.loopType == LoopType::Restart &&
        data->lastWaypoint == static_cast<int>(table.waypointAt.size()) - 1)
      data->lastWaypoint = -1;
    for (int w = data->lastWaypoint + 1; w < static_cast<int>(table.waypointAt.size()); ++w) {
      if (table.waypointAt[w] > distance + 1e-4f) break;
      data->lastWaypoint = w;
      if (s.onWaypointChange && !jumping) {
        try {
          s.onWaypointChange(w);
        } catch (const std::exception& ex) {
          Log::Exception(ex, "Tween OnWaypointChange", true);
        }
      }
    }
  };
  return Tween(state);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  auto state = NewState(0);
  state->delay = std::max(0.0f, delay);
  state->ignoreTimeScale = ignoreTimeScale;
  state->onComplete = std::move(callback);
  return Tween(state);
}

namespace {

template <class Match>
int KillWhere(Match match, bool complete) {
  int count = 0;
  // A copy: callbacks of killed tweens may start or kill others.
  auto tweens = Reg().tweens;
  for (auto& t : tweens) {
    if (!t->active || t->inSequence || !match(*t)) continue;
    ++count;
    if (complete)
      CompleteNow(*t);
    else
      Finish(*t, false);
  }
  return count;
}

}  // namespace

int Tweens::Kill(const void* target, bool complete) {
  return KillWhere([target](const TweenState& t) { return t.target == target; }, complete);
}
int Tweens::KillById(std::string_view id, bool complete) {
  return KillWhere([id](const TweenState& t) { return t.id == id; }, complete);
}
int Tweens::KillByOwner(const void* owner, bool complete) {
  return KillWhere([owner](const TweenState& t) { return t.owner == owner; }, complete);
}
int Tweens::KillAll(bool complete) {
  return KillWhere([](const TweenState&) { return true; }, complete);
}
int Tweens::Complete(const void* target) { return Kill(target, true); }
int Tweens::CompleteById(std::string_view id) { return KillById(id, true); }

namespace {

int SceneOf(const TweenState& t) {
  if (GameObject* object = t.sceneObject.Get()) return object->scene().handle();
  return t.madeInScene;
}

template <class Match>
int JumpToEndWhere(Match match) {
  bool wasJumping = jumping;
  jumping = true;
  int count = KillWhere(match, true);
  jumping = wasJumping;
  return count;
}

}  // namespace

int Tweens::KillInScene(Scene scene, bool complete) {
  int handle = scene.handle();
  if (handle == 0) return 0;
  return KillWhere([handle](const TweenState& t) { return SceneOf(t) == handle; }, complete);
}
int Tweens::CompleteInScene(Scene scene) { return KillInScene(scene, true); }
int Tweens::GotoEndAll() {
  return JumpToEndWhere([](const TweenState&) { return true; });
}
int Tweens::GotoEnd(const void* target) {
  return JumpToEndWhere([target](const TweenState& t) { return t.target == target; });
}

bool Tweens::IsTweening(const void* target) {
  for (auto& t : Reg().tweens)
    if (t->active && !t->inSequence && t->target == target && !TargetGone(*t)) return true;
  return false;
}

int Tweens::TotalActive() {
  int n = 0;
  for (auto& t : Reg().tweens) n += t->active && !t->inSequence && !TargetGone(*t);
  return n;
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
  auto& tweens = Reg().tweens;
  // Tweens made during this pass start with the next one.
  std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> t = tweens[i];
    if (t->inSequence) continue;
    Advance(*t, t->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
  }
  std::erase_if(tweens, [](const std::shared_ptr<TweenState>& t) { return !t->active || t->inSequence; });
}

}  // namespace Engine

namespace Engine {

void Tweens::Install() {
  if (Reg().update) return;
  // After the components' updates, as the tweening library runs on phones.
  Reg().update.emplace(FramePhase::Update, [] {
    if (Reg().tweens.empty()) DrawActivity::Quiet();
    Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime());
  });
}

namespace {

// A graphic's cross-fade: a linear tween of its renderer tint that replaces the graphic's
// previous one, ending at once for no duration.
void CrossFadeGraphic(Graphic& graphic, Color target, float duration, bool ignoreTimeScale) {
  std::string id = "Graphic.CrossFade." + std::to_string(graphic.GetInstanceID());
  Tweens::KillById(id);
  if (duration <= 0) {
    graphic.SetRendererColor(target);
    return;
  }
  Ref<Graphic> self(&graphic);
  Tweens::To([self] { return self ? self->rendererColor() : Color(); },
             [self](Color c) {
               if (self) self->SetRendererColor(c);
             },
             target, duration)
      .SetEase(Ease::Linear)
      .SetUpdate(ignoreTimeScale)
      .SetId(id)
      .SetTarget(&graphic, [self] { return static_cast<bool>(self); });
}

const bool crossFadeInstalled = (Graphic::colorFader = CrossFadeGraphic, true);

}  // namespace

}  // namespace Engine
