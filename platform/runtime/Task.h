#pragma once
// Tasks as .NET has them: a shared result that ends as a value, an error or a cancellation, with
// continuations, completion sources, Run on the thread pool, WhenAll/WhenAny and Delay. A Task is
// a cheap handle; copies share the result.
//
//   Engine::Task<int> t = Engine::Task<>::Run([] { return 6 * 7; });
//   t.ContinueWith([](Engine::Task<int> done) { Use(done.Result()); }, mainThreadQueue);
//
// Continuations run on the executor they are given (inline by default): on the completing thread,
// or at once on the calling thread when the task is already complete. The executor is held by
// reference and must outlive the task. A callable returning a Task is unwrapped: Run, ContinueWith
// and Then give the inner task's result.
//
// Coroutines: a function returning Task<T> may use co_await and co_return; `co_await task` resumes
// on the thread that completes `task` (or at once when complete); `co_await task.Via(executor)`
// resumes through `executor`. An OperationCanceledException leaving a task's body cancels it; any
// other exception faults it. A faulted task whose error nobody looked at is logged when its last
// handle goes.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Executor.h"
#include "platform/runtime/ThreadPool.h"

namespace Engine {

enum class TaskStatus { Running = 0, RanToCompletion = 1, Canceled = 2, Faulted = 3 };

template <class T = void>
class Task;
template <class T = void>
class TaskCompletionSource;

namespace detail {

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  ~TaskStateBase();

  TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
  bool IsDone() const { return Status() != TaskStatus::Running; }

  // False (and `fn` not kept) when the task is already complete.
  bool TryAddContinuation(std::function<void()> fn);
  // Runs `fn` at once when the task is already complete.
  void AddContinuation(std::function<void()> fn) {
    if (!TryAddContinuation(fn)) fn();
  }

  void Wait();
  bool WaitFor(std::chrono::milliseconds timeout);

  bool TrySetException(std::exception_ptr error);
  bool TrySetCanceled();
  // Stores an exception from a task body: OperationCanceledException cancels, others fault.
  bool TrySetCurrentException();

  void MarkObserved() { observed_.store(true, std::memory_order_relaxed); }
  std::exception_ptr Error() const { return IsDone() ? error_ : nullptr; }
  // Throws the stored error, or OperationCanceledException when canceled; marks the error seen.
  void ThrowIfNotSuccess();

 protected:
  template <class Store>
  bool TryComplete(TaskStatus status, Store&& store) {
    std::vector<std::function<void()>> continuations;
    {
      std::lock_guard lock(mutex_);
      if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) return false;
      store();
      status_.store(status, std::memory_order_release);
      continuations.swap(continuations_);
    }
    done_.notify_all();
    RunContinuations(continuations);
    return true;
  }

 private:
  static void RunContinuations(std::vector<std::function<void()>>& continuations);

  std::mutex mutex_;
  std::condition_variable done_;
  std::atomic<TaskStatus> status_{TaskStatus::Running};
  std::exception_ptr error_;
  std::vector<std::function<void()>> continuations_;
  std::atomic<bool> observed_{false};
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  bool TrySetResult(T value) {
    return TryComplete(TaskStatus::RanToCompletion, [&] { value_.emplace(std::move(value)); });
  }
  T& Value() { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool TrySetResult() {
    return TryComplete(TaskStatus::RanToCompletion, [] {});
  }
};

template <class T>
struct IsTask : std::false_type {};
template <class U>
struct IsTask<Task<U>> : std::true_type {
  using Inner = U;
};

// The task type a callable's result gives: Task<U> stays Task<U>, any other R becomes Task<R>.
template <class R>
struct UnwrappedTask {
  using type = Task<R>;
};
template <class U>
struct UnwrappedTask<Task<U>> {
  using type = Task<U>;
};

// Copies the outcome of `from` into `to` once `from` completes.
template <class U>
void Forward(const Task<U>& from, const std::shared_ptr<TaskState<U>>& to);

// Runs fn(args...) and stores its result (or error) into `state`, following a returned Task.
template <class R, class F, class... Args>
void Fulfill(const std::shared_ptr<TaskState<typename UnwrappedTask<R>::type::ValueType>>& state, F& fn,
             Args&&... args) {
  try {
    if constexpr (IsTask<R>::value) {
      Forward(fn(std::forward<Args>(args)...), state);
    } else if constexpr (std::is_void_v<R>) {
      fn(std::forward<Args>(args)...);
      state->TrySetResult();
    } else {
      state->TrySetResult(fn(std::forward<Args>(args)...));
    }
  } catch (...) {
    state->TrySetCurrentException();
  }
}

template <class T>
struct TaskPromise;

Task<void> MakeDelay(std::chrono::milliseconds delay, CancellationToken token);

}  // namespace detail

template <class T>
class Task {
 public:
  using ValueType = T;
  using promise_type = detail::TaskPromise<T>;

  // A handle to no task (IsValid false); anything but assignment and IsValid on it throws
  // InvalidOperationException.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  TaskStatus Status() const { return Checked()->Status(); }
  // True once the task has a value, an error or a cancellation.
  bool IsCompleted() const { return Checked()->IsDone(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

  // Blocks until complete; rethrows the task's error, or OperationCanceledException when canceled.
  void Wait() const {
    Checked()->Wait();
    Checked()->ThrowIfNotSuccess();
  }
  // False on time-out; otherwise as Wait().
  bool Wait(std::chrono::milliseconds timeout) const {
    if (!Checked()->WaitFor(timeout)) return false;
    Checked()->ThrowIfNotSuccess();
    return true;
  }
  // Waits, then gives the value (a reference into the shared result) or rethrows.
  decltype(auto) Result() const {
    Wait();
    if constexpr (!std::is_void_v<T>) return (Checked()->Value());
  }
  // The error of a faulted task, else null.
  std::exception_ptr Exception() const {
    Checked()->MarkObserved();
    return Checked()->Error();
  }

  // fn(Task<T>) once this task completes, on `executor`; its result (or error) makes the new task.
  template <class F>
  auto ContinueWith(F fn, Executor& executor = Executor::Inline()) const {
    using R = std::invoke_result_t<F&, Task<T>>;
    using Out = typename detail::UnwrappedTask<R>::type;
    auto out = std::make_shared<detail::TaskState<typename Out::ValueType>>();
    // Weak, so a task that never completes does not keep itself alive through its continuation.
    std::weak_ptr<detail::TaskState<T>> weak = state_;
    Checked()->MarkObserved();
    Executor* ex = &executor;
    Checked()->AddContinuation([weak, fn = std::move(fn), out, ex]() mutable {
      try {
        Task<T> self(weak.lock());
        ex->Post([self, fn = std::move(fn), out]() mutable { detail::Fulfill<R>(out, fn, self); });
      } catch (...) {
        out->TrySetCurrentException();
      }
    });
    return Out(out);
  }

  // fn(value) (fn() for Task<void>) when this task succeeds; an error or cancellation passes
  // through to the new task without calling fn.
  template <class F>
  auto Then(F fn, Executor& executor = Executor::Inline()) const {
    return ContinueWith(
        [fn = std::move(fn)](Task<T> done) mutable {
          if constexpr (std::is_void_v<T>) {
            done.Wait();
            return fn();
          } else {
            return fn(done.Result());
          }
        },
        executor);
  }

  // ---- coroutine support ----
  bool await_ready() const { return Checked()->IsDone(); }
  bool await_suspend(std::coroutine_handle<> h) const {
    return Checked()->TryAddContinuation([h] { h.resume(); });
  }
  auto await_resume() const {
    Checked()->MarkObserved();
    Checked()->ThrowIfNotSuccess();
    if constexpr (std::is_void_v<T>)
      return;
    else if constexpr (std::is_copy_constructible_v<T>)
      return T(Checked()->Value());
    else
      return T(std::move(Checked()->Value()));
  }

  struct ViaAwaiter {
    Task<T> task;
    Executor* executor;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
      Executor* ex = executor;
      task.state_->AddContinuation([h, ex] { ex->Post([h] { h.resume(); }); });
    }
    auto await_resume() const { return task.await_resume(); }
  };
  // Awaits this task and resumes through `executor` (the main-thread queue, say).
  ViaAwaiter Via(Executor& executor) const { return ViaAwaiter{*this, &executor}; }

  bool operator==(const Task& other) const { return state_ == other.state_; }

  // ---- factories (call as Task<>::Run, Task<>::FromResult, ...) ----

  static Task<void> CompletedTask() {
    auto s = std::make_shared<detail::TaskState<void>>();
    s->TrySetResult();
    return Task<void>(s);
  }
  template <class U>
  static Task<std::decay_t<U>> FromResult(U&& value) {
    auto s = std::make_shared<detail::TaskState<std::decay_t<U>>>();
    s->TrySetResult(std::forward<U>(value));
    return Task<std::decay_t<U>>(s);
  }
  template <class U = T>
  static Task<U> FromException(std::exception_ptr error) {
    auto s = std::make_shared<detail::TaskState<U>>();
    s->TrySetException(error);
    return Task<U>(s);
  }
  template <class U = T>
  static Task<U> FromCanceled() {
    auto s = std::make_shared<detail::TaskState<U>>();
    s->TrySetCanceled();
    return Task<U>(s);
  }

  // Runs fn() on `pool` (the shared pool by default). Canceled without running when `token` is
  // canceled before it starts.
  template <class F>
  static auto Run(F fn, CancellationToken token = {}, Executor& pool = ThreadPool::Default()) {
    using R = std::invoke_result_t<F&>;
    using Out = typename detail::UnwrappedTask<R>::type;
    auto out = std::make_shared<detail::TaskState<typename Out::ValueType>>();
    try {
      pool.Post([fn = std::move(fn), out, token]() mutable {
        if (token.IsCancellationRequested()) {
          out->TrySetCanceled();
          return;
        }
        detail::Fulfill<R>(out, fn);
      });
    } catch (...) {
      out->TrySetCurrentException();
    }
    return Out(out);
  }

  // Completes after `delay` of real time, or is canceled by `token`.
  static Task<void> Delay(std::chrono::milliseconds delay, CancellationToken token = {}) {
    return detail::MakeDelay(delay, token);
  }

  // Completes when all have: faulted with the first error in list order, else canceled if any was,
  // else with every value in list order.
  template <class U>
  static auto WhenAll(std::vector<Task<U>> tasks) {
    using Out = std::conditional_t<std::is_void_v<U>, Task<void>, Task<std::vector<U>>>;
    auto out = std::make_shared<detail::TaskState<typename Out::ValueType>>();
    if (tasks.empty()) {
      if constexpr (std::is_void_v<U>)
        out->TrySetResult();
      else
        out->TrySetResult({});
      return Out(out);
    }
    // Each continuation fills its own slot; the last one to arrive completes `out`.
    using Slot = std::conditional_t<std::is_void_v<U>, char, U>;
    struct Gather {
      explicit Gather(size_t n) : remaining(n), errors(n), canceled(n), values(n) {}
      std::atomic<size_t> remaining;
      std::vector<std::exception_ptr> errors;
      std::vector<char> canceled;
      std::vector<std::optional<Slot>> values;
    };
    auto gather = std::make_shared<Gather>(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
      std::weak_ptr<detail::TaskState<U>> weak = tasks[i].Checked();
      tasks[i].state_->MarkObserved();
      tasks[i].state_->AddContinuation([weak, i, gather, out] {
        if (auto s = weak.lock()) {
          if (s->Status() == TaskStatus::Faulted) {
            gather->errors[i] = s->Error();
          } else if (s->Status() == TaskStatus::Canceled) {
            gather->canceled[i] = 1;
          } else if constexpr (!std::is_void_v<U>) {
            gather->values[i].emplace(s->Value());
          }
        }
        if (gather->remaining.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        for (auto& e : gather->errors)
          if (e) {
            out->TrySetException(e);
            return;
          }
        for (char c : gather->canceled)
          if (c) {
            out->TrySetCanceled();
            return;
          }
        if constexpr (std::is_void_v<U>) {
          out->TrySetResult();
        } else {
          std::vector<U> values;
          values.reserve(gather->values.size());
          for (auto& v : gather->values) values.push_back(std::move(*v));
          out->TrySetResult(std::move(values));
        }
      });
    }
    return Out(out);
  }

  // Completes with the first of `tasks` to complete (never faults itself).
  // ArgumentException for an empty list.
  template <class U>
  static Task<Task<U>> WhenAny(std::vector<Task<U>> tasks) {
    if (tasks.empty()) throw ArgumentException("The tasks argument contains no tasks.", "tasks");
    auto out = std::make_shared<detail::TaskState<Task<U>>>();
    for (auto& t : tasks) {
      std::weak_ptr<detail::TaskState<U>> weak = t.Checked();
      t.state_->AddContinuation([weak, out] {
        if (auto s = weak.lock()) out->TrySetResult(Task<U>(s));
      });
    }
    return Task<Task<U>>(out);
  }

  // For the library's own helpers.
  const std::shared_ptr<detail::TaskState<T>>& State() const { return Checked(); }

 private:
  template <class>
  friend class Task;
  // InvalidOperationException on an empty handle rather than a crash.
  const std::shared_ptr<detail::TaskState<T>>& Checked() const {
    if (!state_) throw InvalidOperationException("The task handle is empty.");
    return state_;
  }
  std::shared_ptr<detail::TaskState<T>> state_;
};

// The producer side of a Task. Set* throw InvalidOperationException when the task is already
// complete; TrySet* return false instead.
template <class T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Engine::Task<T> Task() const { return Engine::Task<T>(state_); }

  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(std::type_identity_t<U> value) const {
    return state_->TrySetResult(std::move(value));
  }
  template <class U = T>
  requires(!std::is_void_v<U>) void SetResult(std::type_identity_t<U> value) const {
    if (!state_->TrySetResult(std::move(value))) ThrowCompleted();
  }
  bool TrySetResult() const requires std::is_void_v<T> { return state_->TrySetResult(); }
  void SetResult() const requires std::is_void_v<T> {
    if (!state_->TrySetResult()) ThrowCompleted();
  }
  bool TrySetException(std::exception_ptr error) const { return state_->TrySetException(error); }
  void SetException(std::exception_ptr error) const {
    if (!state_->TrySetException(error)) ThrowCompleted();
  }
  bool TrySetCanceled() const { return state_->TrySetCanceled(); }
  void SetCanceled() const {
    if (!state_->TrySetCanceled()) ThrowCompleted();
  }

 private:
  [[noreturn]] static void ThrowCompleted() {
    throw InvalidOperationException(
        "An attempt was made to transition a task to a final state when it had already completed.");
  }
  std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <class U>
void Forward(const Task<U>& from, const std::shared_ptr<TaskState<U>>& to) {
  if (!from.IsValid()) {
    to->TrySetException(
        std::make_exception_ptr(InvalidOperationException("The returned task is not valid.")));
    return;
  }
  from.State()->MarkObserved();
  std::weak_ptr<TaskState<U>> weak = from.State();
  from.State()->AddContinuation([weak, to] {
    auto state = weak.lock();
    if (!state) return;
    switch (state->Status()) {
      case TaskStatus::RanToCompletion:
        if constexpr (std::is_void_v<U>)
          to->TrySetResult();
        else
          to->TrySetResult(state->Value());
        break;
      case TaskStatus::Canceled:
        to->TrySetCanceled();
        break;
      default:
        to->TrySetException(state->Error());
        break;
    }
  });
}

template <class T>
struct TaskPromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::exception_ptr error;

  Task<T> get_return_object() { return Task<T>(state); }
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  // Completes the task only after the coroutine frame (and its locals) is gone.
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
      P& promise = h.promise();
      auto state = std::move(promise.state);
      auto error = promise.error;
      auto finish = promise.TakeFinisher();
      h.destroy();
      if (error) {
        try {
          std::rethrow_exception(error);
        } catch (...) {
          state->TrySetCurrentException();
        }
      } else {
        finish(*state);
      }
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
  std::optional<T> value;
  template <class V>
  void return_value(V&& v) {
    value.emplace(std::forward<V>(v));
  }
  auto TakeFinisher() {
    return [v = std::move(value)](TaskState<T>& state) mutable {
      if (v) state.TrySetResult(std::move(*v));
    };
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  void return_void() {}
  auto TakeFinisher() {
    return [](TaskState<void>& state) { state.TrySetResult(); };
  }
};

}  // namespace detail

}  // namespace Engine
