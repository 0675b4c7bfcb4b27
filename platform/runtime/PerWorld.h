#pragma once
// Process-wide state that lives for one world: made on first use, destroyed when the world is
// reset (Runtime::Reset), made fresh again at the next use. Every singleton and static field of
// the app keeps its state in one of these, so a reset leaves nothing of the old world behind:
//
//   struct State { int count = 0; };
//   Engine::PerWorld<State> state;       // at namespace scope, or a function-local static
//   ++state->count;
//
// Values are destroyed in the reverse order of their first use in the world, so a value made
// while another was being made (a singleton that reads another one) goes first. Making a value
// is thread-safe; a reset must not race with uses on other threads (it runs between worlds).
#include <atomic>
#include <memory>
#include <mutex>

namespace Engine {

class PerWorldSlot {
 public:
  PerWorldSlot();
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
  virtual void Clear() = 0;
  std::mutex mutex_;
};

template <class T>
class PerWorld final : public PerWorldSlot {
 public:
  PerWorld() = default;
  ~PerWorld() override { delete value_.load(); }

  T& Get() {
    if (T* v = value_.load(std::memory_order_acquire)) return *v;
    std::lock_guard lock(mutex_);
    if (T* v = value_.load(std::memory_order_relaxed)) return *v;
    T* made = new T();
    value_.store(made, std::memory_order_release);
    MarkMade();
    return *made;
  }
  T* operator->() { return &Get(); }
  T& operator*() { return Get(); }
  // True when the value of this world has been made.
  bool Exists() const { return value_.load(std::memory_order_acquire) != nullptr; }

 private:
  void Clear() override {
    T* old;
    {
      std::lock_guard lock(mutex_);
      old = value_.exchange(nullptr);
    }
    delete old;  // outside the lock: a destructor may use other per-world values
  }
  std::atomic<T*> value_{nullptr};
};

}  // namespace Engine
