#pragma once
// Continuations of the dashboard's tasks. `Then` runs the next step wherever the previous one
// ended (at once, on the calling thread, when it had already ended); `ThenOnMainThread` resumes on
// the caller's queue and hands the step to the dashboard's main-thread scheduler. A failed or
// canceled first task skips the step and passes its error or cancellation on. `ExecuteAsync` ends
// a chain: it logs every error and raises none.
//
//   Then(repository->LoadAsync(week), [](const Report& r) { return Summary(r); })  // Task<Summary>
//   ExecuteAsync(ThenOnMainThread(load, [page](const Summary& s) { page->Bind(s); }));
//
// The step is called with first's value when it takes one, else with nothing. It may return
// nothing (the continuation ends with first's value), a task (the continuation follows it) or a
// value (the continuation ends with it).
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/logging/Logging.h"
#include "dashboard/core/MainThreadScheduler.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Task.h"

namespace VazDashboard {
namespace detail {

// True when a step takes first's value.
template <class F, class T>
constexpr bool TakesValue() {
  if constexpr (std::is_void_v<T>)
    return false;
  else
    return std::is_invocable_v<F&, const T&>;
}

template <class T, class F>
decltype(auto) CallStep(F& step, Engine::Task<T>& first) {
  if constexpr (TakesValue<F, T>())
    return step(first.Result());
  else
    return step();
}

template <class T, class F>
struct StepResult {
  using type = decltype(CallStep<T>(std::declval<F&>(), std::declval<Engine::Task<T>&>()));
};

// The task a continuation returns for a step of result R over a first task of T.
template <class T, class R>
struct ContinuationOf {
  using type = Engine::Task<T>;
};

template <class T, class U>
struct ContinuationOf<T, Engine::Task<U>> {
  using type = Engine::Task<U>;
};

template <class T, class R>
requires(!std::is_void_v<R> && !Engine::detail::IsTask<R>::value) struct ContinuationOf<T, R> {
  using type = Engine::Task<std::decay_t<R>>;
};

// Copies a task's outcome to `to` as it is: a failure stays a failure whatever error it carries.
template <class U>
void ForwardOutcome(Engine::Task<U> from, Engine::TaskCompletionSource<U> to) {
  if (!from.IsValid()) {
    to.TrySetException(
        std::make_exception_ptr(Engine::InvalidOperationException("The returned task is not valid.")));
    return;
  }
  from.ContinueWith([to](Engine::Task<U> done) {
    if (done.IsCanceled())
      to.TrySetCanceled();
    else if (done.IsFaulted())
      to.TrySetException(done.Exception());
    else if constexpr (std::is_void_v<U>)
      to.TrySetResult();
    else
      to.TrySetResult(done.Result());
  });
}

// As ForwardOutcome, but `to` ends through the queue of the thread that calls this, when it has one.
template <class U>
void ForwardOutcomeOnCallerQueue(Engine::Task<U> from, Engine::TaskCompletionSource<U> to) {
  auto queue = Engine::SynchronizationContext::Current();
  if (!queue || !from.IsValid()) return ForwardOutcome(std::move(from), std::move(to));
  Engine::TaskCompletionSource<U> relay;
  relay.Task().ContinueWith(
      [queue, to](Engine::Task<U> done) { queue->Post([done, to] { ForwardOutcome(done, to); }); });
  ForwardOutcome(std::move(from), relay);
}

// Ends `out` with the error in flight: a cancellation cancels it, anything else fails it.
template <class U>
void FailWithCurrent(const Engine::TaskCompletionSource<U>& out) {
  try {
    throw;
  } catch (const Engine::OperationCanceledException&) {
    out.TrySetCanceled();
  } catch (...) {
    out.TrySetException(std::current_exception());
  }
}

// Calls `then(first)` once first has ended: at once when it already has; otherwise through the
// caller's queue when `onCallerQueue` and the caller has one, else on the completing thread.
template <class T, class C>
void WhenEnded(Engine::Task<T> first, bool onCallerQueue, C then) {
  if (first.IsCompleted()) {
    then(first);
    return;
  }
  auto queue = onCallerQueue ? Engine::SynchronizationContext::Current() : nullptr;
  first.ContinueWith([queue, then = std::move(then)](Engine::Task<T> done) mutable {
    if (queue)
      queue->Post([done, then = std::move(then)]() mutable { then(done); });
    else
      then(done);
  });
}

// Passes first's failure or cancellation on; true when it did.
template <class T, class U>
bool PassOnFailure(Engine::Task<T>& first, const Engine::TaskCompletionSource<U>& out) {
  if (first.IsCanceled()) return out.TrySetCanceled(), true;
  if (first.IsFaulted()) return out.TrySetException(first.Exception()), true;
  return false;
}

template <class T, class U>
void EndWithFirst(Engine::Task<T>& first, const Engine::TaskCompletionSource<U>& out) {
  if constexpr (std::is_void_v<T>)
    out.TrySetResult();
  else
    out.TrySetResult(first.Result());
}

}  // namespace detail
}  // namespace VazDashboard

namespace VazDashboard {

// The next step, run wherever first ended.
template <class T, class F>
auto Then(Engine::Task<T> first, F second) {
  using R = typename detail::StepResult<T, F>::type;
  using Out = typename detail::ContinuationOf<T, R>::type;
  Engine::TaskCompletionSource<typename Out::ValueType> out;
  detail::WhenEnded(first, false, [out, second = std::move(second)](Engine::Task<T> done) mutable {
    if (detail::PassOnFailure(done, out)) return;
    try {
      if constexpr (std::is_void_v<R>) {
        detail::CallStep<T>(second, done);
        detail::EndWithFirst(done, out);
      } else if constexpr (Engine::detail::IsTask<std::decay_t<R>>::value) {
        detail::ForwardOutcome(detail::CallStep<T>(second, done), out);
      } else {
        out.TrySetResult(detail::CallStep<T>(second, done));
      }
    } catch (...) {
      detail::FailWithCurrent(out);
    }
  });
  return Out(out.Task());
}

// The next step, run on the main thread. An action posted from a pool thread ends the returned
// task as soon as it is queued; a value-returning step on a pool thread waits for the main thread.
template <class T, class F>
auto ThenOnMainThread(Engine::Task<T> first, F second) {
  using R = typename detail::StepResult<T, F>::type;
  using Out = typename detail::ContinuationOf<T, R>::type;
  Engine::TaskCompletionSource<typename Out::ValueType> out;
  detail::WhenEnded(first, true, [out, second = std::move(second)](Engine::Task<T> done) mutable {
    if (detail::PassOnFailure(done, out)) return;
    try {
      if constexpr (std::is_void_v<R>) {
        Threading::MainThreadScheduler::Schedule(
            std::function<void()>([second, done]() mutable { detail::CallStep<T>(second, done); }));
        detail::EndWithFirst(done, out);
      } else if constexpr (Engine::detail::IsTask<std::decay_t<R>>::value) {
        auto next = Threading::MainThreadScheduler::ScheduleAsync(
            [second, done]() mutable { return detail::CallStep<T>(second, done); });
        // A value step that returns a plain task is awaited back on the caller's queue; the other
        // task steps end wherever their task ends.
        if constexpr (!std::is_void_v<T> && std::is_same_v<std::decay_t<R>, Engine::Task<>>)
          detail::ForwardOutcomeOnCallerQueue(std::move(next), out);
        else
          detail::ForwardOutcome(std::move(next), out);
      } else {
        out.TrySetResult(Threading::MainThreadScheduler::Schedule(
            [second, done]() mutable { return detail::CallStep<T>(second, done); }));
      }
    } catch (...) {
      detail::FailWithCurrent(out);
    }
  });
  return Out(out.Task());
}

// Ends a chain: awaits the task on the caller's queue, then calls the action (with the task's
// value when it takes one). Every error, cancellation included, is logged and goes no further.
template <class T, class F>
void ExecuteAsync(Engine::Task<T> task, F onSuccess) {
  detail::WhenEnded(task, true, [onSuccess = std::move(onSuccess)](Engine::Task<T> done) mutable {
    try {
      if constexpr (detail::TakesValue<F, T>()) {
        onSuccess(done.Result());
      } else {
        done.Wait();
        if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
        } else if constexpr (std::is_constructible_v<bool, F&>) {
          if (onSuccess) onSuccess();
        } else {
          onSuccess();
        }
      }
    } catch (const std::exception& e) {
      if constexpr (detail::TakesValue<F, T>())
        Utils::Logging::LogException(e);
      else
        Debug::LogException(e);
    } catch (...) {
      Debug::LogError("ExecuteAsync: a task failed with an error of unknown type.");
    }
  });
}

template <class T>
void ExecuteAsync(Engine::Task<T> task) {
  ExecuteAsync(std::move(task), nullptr);
}

}  // namespace VazDashboard
