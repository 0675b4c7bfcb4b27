#pragma once
// Routines: flows that take frames, written as C++20 coroutines and run on a host behaviour.
//
//   Engine::Routine Blink(Engine::GameObject* light) {
//     for (int i = 0; i < 3; ++i) {
//       light->SetActive(!light->activeSelf());
//       co_await Engine::WaitForSeconds(0.5f);
//     }
//   }
//   host->StartRoutine(Blink(light));
//
// Inside a routine these can be awaited:
//   NextFrame()                  resumes in the next frame, after the components' Update
//   WaitForSeconds(s)            game time (scaled by Time::timeScale); at least one frame
//   WaitForSecondsRealtime(s)    real time since start (virtual under test); at least one frame
//   WaitUntil(pred), WaitWhile(pred)   the predicate is asked at once, then once per frame
//   EndOfFrame()                 at the end of this frame (the next one if already there)
//   WaitForFixedUpdate()         after the next fixed step
//   another Routine              runs nested at once; its exception reaches the awaiting routine
//   any object with `bool IsDone() const` (or a pointer to one): polled once per frame
// A lambda coroutine keeps its captures in the lambda object, not in the routine: prefer
// functions and member functions, and pass what the routine needs as parameters.
// A routine ends when it returns, is stopped, throws (the exception is logged with the host
// object's name; nothing else stops) or when its host is destroyed or deactivated.
// GCC 12 destroys a temporary closure in a co_await expression twice. A predicate whose captures
// have destructors (a std::string, a shared_ptr) is named first:
//   Engine::WaitUntil loaded([state] { return state->done; });
//   co_await loaded;
// Captures by reference or pointer are safe in place: co_await WaitUntil([&] { return done; }).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

class MonoBehaviour;
class Routine;
class Runtime;

namespace detail {

enum class WaitKind : uint8_t { Ready, NextFrame, Seconds, SecondsRealtime, Poll, EndOfFrame, FixedUpdate };

struct RoutineState {
  uint64_t id = 0;  // changes when the state is reused; 0 while free
  MonoBehaviour* host = nullptr;
  std::coroutine_handle<> top;
  std::coroutine_handle<> leaf;  // the innermost running nested routine
  WaitKind wait = WaitKind::Ready;
  int64_t waitCounter = 0;  // frame or fixed-step count the wait was set in
  double waitUntil = 0;
  bool (*poll)(const void*) = nullptr;
  const void* pollObject = nullptr;
  bool running = false;
  bool stopRequested = false;
  int activeIndex = -1;
};

// Records the wait of the routine being run (implemented by the runtime).
void SetWait(RoutineState* state, WaitKind kind, double seconds = 0);
void SetPoll(RoutineState* state, bool (*poll)(const void*), const void* object);

template <class T>
concept Pollable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};
template <class T>
concept PollablePointer = requires(const T& t) {
  { t->IsDone() } -> std::convertible_to<bool>;
};
template <class T>
concept EngineAwaitable = requires {
  typename T::EngineAwaitableTag;
};

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }
    template <class T>
    decltype(auto) await_transform(T&& awaited);
  };

  struct NestedAwaiter {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) const noexcept {
      inner.promise().state = outer.promise().state;
      inner.promise().continuation = outer;
      outer.promise().state->leaf = inner;
      return inner;
    }
    void await_resume() const {
      if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // False once started (the host owns it) or when default-made.
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  friend class MonoBehaviour;
  friend class Runtime;
  friend struct detail::RoutineState;
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// What StartRoutine returns: names a running routine for StopRoutine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const { return state_ && state_->id == id_ && id_ != 0; }
  explicit operator bool() const { return IsRunning(); }
  // Lets a routine wait for another one started on its own: `co_await handle;`.
  bool IsDone() const { return !IsRunning(); }

 private:
  friend class MonoBehaviour;
  friend class Runtime;
  RoutineHandle(detail::RoutineState* s, uint64_t id) : state_(s), id_(id) {}
  detail::RoutineState* state_ = nullptr;
  uint64_t id_ = 0;
};

// Waits. Each is a value awaited inside a routine: `co_await WaitForSeconds(1);`.
struct NextFrame {
  using EngineAwaitableTag = void;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise().state, detail::WaitKind::NextFrame);
  }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  using EngineAwaitableTag = void;
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise().state, detail::WaitKind::Seconds, seconds);
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  using EngineAwaitableTag = void;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise().state, detail::WaitKind::SecondsRealtime, seconds);
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  using EngineAwaitableTag = void;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const {
    detail::SetPoll(
        h.promise().state, [](const void* o) { return static_cast<const WaitUntil*>(o)->predicate(); }, this);
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  using EngineAwaitableTag = void;
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate(); }
  void await_suspend(Routine::Handle h) const {
    detail::SetPoll(
        h.promise().state, [](const void* o) { return !static_cast<const WaitWhile*>(o)->predicate(); },
        this);
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  using EngineAwaitableTag = void;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise().state, detail::WaitKind::EndOfFrame);
  }
  void await_resume() const noexcept {}
};
using WaitForEndOfFrame = EndOfFrame;

struct WaitForFixedUpdate {
  using EngineAwaitableTag = void;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise().state, detail::WaitKind::FixedUpdate);
  }
  void await_resume() const noexcept {}
};

namespace detail {

template <class U>
struct PollAwaiter {
  const U* object;
  bool await_ready() const { return object->IsDone(); }
  void await_suspend(Routine::Handle h) const {
    SetPoll(
        h.promise().state,
        [](const void* o) { return static_cast<bool>(static_cast<const U*>(o)->IsDone()); }, object);
  }
  void await_resume() const noexcept {}
};

template <class>
inline constexpr bool kAlwaysFalse = false;

}  // namespace detail

inline std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
  auto& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

template <class T>
decltype(auto) Routine::promise_type::await_transform(T&& awaited) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, Routine>) {
    return NestedAwaiter{awaited.handle_};
  } else if constexpr (detail::EngineAwaitable<U>) {
    return std::forward<T>(awaited);
  } else if constexpr (detail::Pollable<U>) {
    return detail::PollAwaiter<U>{&awaited};
  } else if constexpr (detail::PollablePointer<U>) {
    using Pointee = std::remove_cvref_t<decltype(*awaited)>;
    return detail::PollAwaiter<Pointee>{&*awaited};
  } else {
    static_assert(detail::kAlwaysFalse<U>,
                  "a routine awaits engine waits, routines, or objects with IsDone()");
  }
}

}  // namespace Engine
