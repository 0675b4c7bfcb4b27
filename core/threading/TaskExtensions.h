#pragma once
// Continuations that run on the main thread: ContinueWithEngine attaches a callback to a task and
// runs it, with the finished task (and a state object), in the main-thread scheduler's pass, at
// the earliest in the frame after the task finished; never inside ContinueWithEngine. The returned
// task completes on the main thread when the callback has run: with its value (or nothing), or
// failed with the exception it threw. The source task's failure or cancellation is the callback's
// to judge; it does not pass to the returned task.
//
// Options that rule out the source task's outcome (OnlyOnRanToCompletion with a failed task, say)
// skip the callback and leave the returned task canceled. ExecuteSynchronously hands over to the
// main thread from the thread that completes the source task rather than from a pool thread.
// An invalid source task throws at once; an empty callback fails the returned task with
// std::bad_function_call when its turn comes.
#include <any>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/threading/MainThreadScheduler.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/ThreadPool.h"

namespace Utils::Engine {

// When a continuation runs and how it is scheduled; the values of the platform's task library.
enum class TaskContinuationOptions : int {
  None = 0,
  PreferFairness = 0x1,
  LongRunning = 0x2,
  AttachedToParent = 0x4,
  DenyChildAttach = 0x8,
  HideScheduler = 0x10,
  LazyCancellation = 0x20,
  RunContinuationsAsynchronously = 0x40,
  NotOnRanToCompletion = 0x10000,
  NotOnFaulted = 0x20000,
  NotOnCanceled = 0x40000,
  OnlyOnRanToCompletion = NotOnFaulted | NotOnCanceled,
  OnlyOnFaulted = NotOnRanToCompletion | NotOnCanceled,
  OnlyOnCanceled = NotOnRanToCompletion | NotOnFaulted,
  ExecuteSynchronously = 0x80000,
};

constexpr TaskContinuationOptions operator|(TaskContinuationOptions a, TaskContinuationOptions b) {
  return static_cast<TaskContinuationOptions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(TaskContinuationOptions options, TaskContinuationOptions flag) {
  return (static_cast<int>(options) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class TaskExtensions {
 public:
  // callback(finished task) → nothing or a value; the returned task is Task<void> or Task<value>.
  template <class T, class F>
  requires std::invocable<F&, ::Engine::Task<T>>
  static auto ContinueWithEngine(
      const ::Engine::Task<T>& task, F callback,
      TaskContinuationOptions continuationOptions = TaskContinuationOptions::None) {
    using R = std::invoke_result_t<F&, ::Engine::Task<T>>;
    return Attach<T, R>(
        task,
        [callback = std::move(callback)](::Engine::Task<T> finished) mutable {
          return Call(callback, finished);
        },
        continuationOptions);
  }

  // callback(finished task, state) → nothing or a value.
  template <class T, class F>
  requires std::invocable < F&, ::Engine::Task<T>,
  const std::any& > static auto ContinueWithEngine(
                        const ::Engine::Task<T>& task, F callback, std::any state,
                        TaskContinuationOptions continuationOptions = TaskContinuationOptions::None) {
    using R = std::invoke_result_t<F&, ::Engine::Task<T>, const std::any&>;
    return Attach<T, R>(
        task,
        [callback = std::move(callback), state = std::move(state)](::Engine::Task<T> finished) mutable {
          return Call(callback, finished, std::as_const(state));
        },
        continuationOptions);
  }

 private:
  // A missing callback fails like a call through an empty function.
  template <class F, class... Args>
  static decltype(auto) Call(F& callback, Args&&... args) {
    if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) {
      if (callback == nullptr) throw std::bad_function_call();
    }
    return std::invoke(callback, std::forward<Args>(args)...);
  }

  static bool Allows(TaskContinuationOptions options, ::Engine::TaskStatus status) {
    switch (status) {
      case ::Engine::TaskStatus::RanToCompletion:
        return !HasFlag(options, TaskContinuationOptions::NotOnRanToCompletion);
      case ::Engine::TaskStatus::Faulted:
        return !HasFlag(options, TaskContinuationOptions::NotOnFaulted);
      case ::Engine::TaskStatus::Canceled:
        return !HasFlag(options, TaskContinuationOptions::NotOnCanceled);
      default:
        return true;
    }
  }

  template <class T, class R, class Invoke>
  static ::Engine::Task<R> Attach(const ::Engine::Task<T>& task, Invoke invoke,
                                  TaskContinuationOptions options) {
    ::Engine::TaskCompletionSource<R> source;
    auto shared = std::make_shared<Invoke>(std::move(invoke));
    ::Engine::Executor& executor = HasFlag(options, TaskContinuationOptions::ExecuteSynchronously)
                                       ? ::Engine::Executor::Inline()
                                       : static_cast<::Engine::Executor&>(::Engine::ThreadPool::Default());
    task.ContinueWith(
        [source, shared, options](::Engine::Task<T> finished) {
          if (!Allows(options, finished.Status())) {
            source.TrySetCanceled();
            return;
          }
          MainThreadScheduler::Schedule([source, shared, finished] {
            try {
              if constexpr (std::is_void_v<R>) {
                (*shared)(finished);
                source.TrySetResult();
              } else {
                source.TrySetResult((*shared)(finished));
              }
            } catch (...) {
              source.TrySetException(std::current_exception());
            }
          });
        },
        executor);
    return source.Task();
  }
};

}  // namespace Utils::Engine
