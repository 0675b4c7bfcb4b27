#pragma once
// Process-wide state that lives for one world: made on first use, destroyed when the world is
// reset (Runtime::Reset), made fresh again at the next use. Every singleton and static field of
// the app keeps its state in one of these, so a reset leaves nothing of the old world behind:
//
//   struct State { int count = 0; };
//   Engine::PerWorld<State> state;       // at namespace scope, or a function-local static
//   ++state->count;
//   Engine::PerWorld<float> volume{1.0f};  // each world starts from a copy of the value given
//
// State that runs each frame holds a ScopedHook, so its hook goes with it. What stays a plain
// static is what no world owns: immutable tables and compiled patterns, the main thread's id,
// caches of facts about compiled types (type registry, object mappers, cast offsets), the thread
// pool and the timer thread, ids that must never repeat (object slots, asset ids, temporary
// file names), the install (Application::Configure's folders, the resource root) with its frame
// hooks and the start-up load hooks, and what a test scopes itself (clocks, time zones, log
// sinks, the console level).
//
// Values are destroyed in the reverse order of their first use in the world, so a value made
// while another was being made (a singleton that reads another one) goes first. Making a value
// is thread-safe. Get() hands out a reference that a reset invalidates: the main thread uses it
// (resets run there, between frames); other threads take Share(), which keeps the value of the
// world they started in alive while they hold it.
#include <atomic>
#include <concepts>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace Engine {

class PerWorldSlot {
 public:
  constexpr PerWorldSlot() = default;
  virtual ~PerWorldSlot();
  PerWorldSlot(const PerWorldSlot&) = delete;
  PerWorldSlot& operator=(const PerWorldSlot&) = delete;

  // Destroys every per-world value, newest first. Called by Runtime::Reset after the teardown.
  static void ResetAll();
  // Counts resets; a value made in generation n belongs to the n-th world.
  static unsigned Generation();

 protected:
  // Records that this slot holds a value now (called once per world, under the slot's lock).
  void MarkMade();
  // Drops the value when it was made in a world before `generation` (under the slot's lock);
  // a value made by another thread while the reset runs belongs to the next world and stays.
  virtual void Clear(unsigned generation) = 0;
  bool MadeBefore(unsigned generation) const { return madeIn_ < generation; }
  std::mutex mutex_;

 private:
  unsigned madeIn_ = 0;
};

template <class T>
class PerWorld final : public PerWorldSlot {
 public:
  constexpr PerWorld() = default;
  constexpr explicit PerWorld(T initial) requires std::copy_constructible<T>
      : initial_(std::move(initial)), copy_([](const T& value) { return std::make_shared<T>(value); }) {}

  T& Get() {
    if (T* v = value_.load(std::memory_order_acquire)) return *v;
    std::lock_guard lock(mutex_);
    return *MakeLocked();
  }
  T* operator->() { return &Get(); }
  T& operator*() { return Get(); }
  // True when the value of this world has been made.
  bool Exists() const { return value_.load(std::memory_order_acquire) != nullptr; }

  // The value of this world for a thread other than the main one: it stays valid while held,
  // even when the world is reset meanwhile (the holder then keeps the old world's value).
  std::shared_ptr<T> Share() {
    std::lock_guard lock(mutex_);
    MakeLocked();
    return owner_;
  }

 private:
  T* MakeLocked() {
    if (T* v = value_.load(std::memory_order_relaxed)) return v;
    owner_ = copy_ ? copy_(*initial_) : std::make_shared<T>();
    value_.store(owner_.get(), std::memory_order_release);
    MarkMade();
    return owner_.get();
  }
  void Clear(unsigned generation) override {
    std::shared_ptr<T> old;
    {
      std::lock_guard lock(mutex_);
      if (!MadeBefore(generation)) return;
      value_.store(nullptr, std::memory_order_release);
      old = std::move(owner_);
    }
    old.reset();  // outside the lock: a destructor may use other per-world values
  }

  std::optional<T> initial_;
  // Set with the initial value only: a type that merely looks copyable is never copied.
  std::shared_ptr<T> (*copy_)(const T&) = nullptr;
  std::shared_ptr<T> owner_;
  std::atomic<T*> value_{nullptr};
};

// A per-world value that any thread reads and writes under its own lock:
//   Engine::LockedPerWorld<Settings> settings;
//   int size = settings.With([](Settings& s) { return s.size; });
template <class T>
class LockedPerWorld {
 public:
  // Runs f on this world's value under its lock and returns what f returns.
  template <class F>
  auto With(F&& f) {
    auto held = slot_.Share();
    std::lock_guard lock(held->mutex);
    return std::forward<F>(f)(held->value);
  }

 private:
  struct Guarded {
    std::mutex mutex;
    T value;
  };
  PerWorld<Guarded> slot_;
};

}  // namespace Engine
