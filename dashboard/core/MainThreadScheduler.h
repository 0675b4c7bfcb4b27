#pragma once
// The dashboard's way back to the main thread (not the utility library's scheduler). On the main
// thread every operation runs its work at once, inside the call; elsewhere the work goes to the
// frame loop's queue, which drains it once a frame in posting order. The queue is the main
// thread's synchronization context of the world, taken at the first use.
//
//   VazDashboard::Threading::MainThreadScheduler::Schedule([weakPage] {
//     if (auto page = weakPage.lock()) page->Show();
//   });
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/runtime/Task.h"
#include "platform/scene/SynchronizationContext.h"

namespace VazDashboard::Threading {

class MainThreadScheduler {
 public:
  // The main thread's work queue.
  static std::shared_ptr<Engine::SynchronizationContext> EngineSynchronizationContext();
  // True when the calling thread's work queue is the stored one.
  static bool IsOnMainThread();

  // At once on the main thread (an error reaches the caller); elsewhere queued, without waiting
  // (an error goes to the frame loop's log).
  static void Schedule(std::function<void()> action);

  // At once on the main thread; elsewhere sent to the main thread, waiting until it has run. The
  // waiter gets the function's value, or its error.
  template <class F>
  requires(!std::is_void_v<std::invoke_result_t<F&>>) static auto Schedule(F function)
      -> std::invoke_result_t<F&> {
    using T = std::invoke_result_t<F&>;
    if (IsOnMainThread()) return function();
    Engine::TaskCompletionSource<T> done;
    EngineSynchronizationContext()->Post([done, function = std::move(function)]() mutable {
      try {
        done.TrySetResult(function());
      } catch (...) {
        done.TrySetException(std::current_exception());
      }
    });
    return done.Task().Result();
  }

  // On the main thread: the very task the function makes. Elsewhere: a new task that ends as the
  // function's task ends, where a cancellation arrives as a failure carrying the cancellation error.
  template <class F>
  static auto ScheduleAsync(F function) -> std::invoke_result_t<F&> {
    using TaskType = std::invoke_result_t<F&>;
    using T = typename TaskType::ValueType;
    if (IsOnMainThread()) return function();
    Engine::TaskCompletionSource<T> source;
    EngineSynchronizationContext()->Post(
        [source, function = std::move(function)]() mutable { ExecuteTask<T>(std::move(function), source); });
    return source.Task();
  }

 private:
  template <class T, class F>
  static void ExecuteTask(F function, Engine::TaskCompletionSource<T> source) {
    try {
      auto task = function();
      task.ContinueWith([source](Engine::Task<T> done) {
        try {
          if constexpr (std::is_void_v<T>) {
            done.Wait();
            source.TrySetResult();
          } else {
            source.TrySetResult(done.Result());
          }
        } catch (...) {
          source.TrySetException(std::current_exception());
        }
      });
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  }
};

}  // namespace VazDashboard::Threading
