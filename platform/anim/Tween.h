#pragma once
// Tweens: values driven from a start to an end over a duration by an easing curve, advanced once
// per frame by the frame clock. A tween belongs to a target (the object it changes), may carry an
// id and an owner, and dies with its target: once the target is gone it is dropped without its
// callbacks. Sequences place tweens, intervals and callbacks on one timeline.
//
// Each tween belongs to a scene (KillInScene, CompleteInScene): the scene of the object it was
// bound to, read when asked, so a tween of an object moved across loads follows it. A target or
// owner given as a component or game object binds it (the owner wins over the target). Tweens
// bound to no object (delayed calls, getter/setter tweens with a plain pointer or none,
// sequences) belong to the scene that was active when they were made.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Easing.h"
#include "platform/runtime/Math.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };

class GameObject;
class Scene;

namespace detail {
struct TweenState;
// Components and game objects: what a tween can be bound to for its scene.
template <class T>
concept SceneObjectPointer = std::same_as<std::remove_cv_t<T>, GameObject> || requires(T* t) {
  { t->gameObject() } -> std::convertible_to<const GameObject*>;
};
template <class T>
const GameObject* ObjectOf(T* object) {
  if constexpr (std::same_as<std::remove_cv_t<T>, GameObject>)
    return object;
  else
    return object ? object->gameObject() : nullptr;
}
}  // namespace detail

// A handle to a tween; copies refer to the same tween. Setters return the handle for chaining
// and apply before the tween starts (after its delay).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease, float overshoot = Easing::DefaultOvershoot);
  Tween& SetEase(Ease ease, float amplitude, float period);
  Tween& SetEase(AnimationCurve curve);
  Tween& SetDelay(float seconds);
  // `loops` -1 repeats for ever; each loop lasts the duration.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetId(std::string id);
  Tween& SetId(int id) { return SetId(std::to_string(id)); }
  // The object the tween changes: Kill(target) finds it; `alive` false drops the tween.
  Tween& SetTarget(const void* target, std::function<bool()> alive = {});
  template <detail::SceneObjectPointer T>
  Tween& SetTarget(T* target, std::function<bool()> alive = {}) {
    SetTarget(static_cast<const void*>(target), std::move(alive));
    return BindToObject(detail::ObjectOf(target), false);
  }
  Tween& SetOwner(const void* owner);
  template <detail::SceneObjectPointer T>
  Tween& SetOwner(T* owner) {
    SetOwner(static_cast<const void*>(owner));
    return BindToObject(detail::ObjectOf(owner), true);
  }
  // Advance by unscaled time, ignoring the time scale.
  Tween& SetUpdate(bool ignoreTimeScale);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Runs from the end value given to the current one.
  Tween& From();

  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);
  // Paths: called with the index of each waypoint reached (0 is the start).
  Tween& OnWaypointChange(std::function<void(int)> callback);

  // Stops the tween where it is; with `complete` it first jumps to its end (and calls OnComplete).
  void Kill(bool complete = false);
  // Jumps to the end (the last loop's end; infinite loops end their current loop), calls
  // OnComplete and dies.
  void Complete();
  void Pause();
  void Play();
  // Moves the tween to `position` seconds of its timeline (delay excluded).
  void Goto(float position, bool andPlay = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const;
  const std::string& id() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& other) const { return state_ == other.state_; }

  const std::shared_ptr<detail::TweenState>& state() const { return state_; }

 protected:
  // Records the object whose scene the tween belongs to; an owner's object replaces a target's.
  Tween& BindToObject(const GameObject* object, bool isOwner);

  std::shared_ptr<detail::TweenState> state_;
};

// A timeline of tweens, intervals and callbacks. Tweens added to it are driven by it alone.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenState> state) : Tween(std::move(state)) {}

  Sequence& Append(Tween tween);
  // Starts with the last tween appended or inserted.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);
};

// The tween engine: creation of value tweens, kills, and the per-frame advance.
class Tweens {
 public:
  // A value of type float, Vector2, Vector3 or Color read by `getter` when the tween starts and
  // written through `setter` every frame.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);
  // A damped oscillation of `punch` around the start value that ends where it started.
  // `vibrato` oscillations per second; `elasticity` 0..1 scales the swings past the start.
  static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                     float duration, int vibrato = 10, float elasticity = 1);
  // Fading offsets of up to `strength` on each axis, ending where it started. `randomness`
  // (degrees, 0..180) turns each swing's direction in the x-y plane by up to that much at random.
  static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength,
                     float duration, int vibrato = 10, float randomness = 0);
  // Moves to `end` while hopping `numJumps` times `jumpPower` high (along y).
  static Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float jumpPower, int numJumps, float duration);
  // Through `waypoints` from the start value, at an even speed along the path. Catmull-Rom
  // curves are sampled `resolution` times per segment.
  static Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    std::vector<Vector3> waypoints, float duration, PathType type = PathType::Linear,
                    int resolution = 10);
  // Calls `callback` after `delay` seconds (a tween of no duration).
  static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
  static Sequence CreateSequence();

  // Each returns the number of tweens it stopped.
  static int Kill(const void* target, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);
  static int KillByOwner(const void* owner, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const void* target);
  static int CompleteById(std::string_view id);
  // The tweens of one scene (see the top of this file); completing runs OnComplete as
  // Tween::Complete does.
  static int KillInScene(Scene scene, bool complete = false);
  static int CompleteInScene(Scene scene);
  // Puts every tween (or those of `target`) at its end values and stops it, without OnStart,
  // OnUpdate, OnStepComplete, OnComplete, waypoint or sequence callbacks; OnKill still runs.
  // Looping tweens end at their last loop's end (infinite ones at their current loop's end).
  static int GotoEndAll();
  static int GotoEnd(const void* target);
  static bool IsTweening(const void* target);
  static int TotalActive();

  // Advances every tween; the frame loop calls it once per frame.
  static void Update(float deltaTime, float unscaledDeltaTime);
  // Hooks the advance into the frame loop (done by the first tween made).
  static void Install();
};

}  // namespace Engine
