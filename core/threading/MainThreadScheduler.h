#pragma once
// Hands work from any thread to the engine's main thread. Jobs wait in a first-in-first-out queue
// and run in the engine worker's per-frame pass, oldest first; a job scheduled from inside a
// running job runs later in the same pass. A job never runs inside Schedule, not even on the main
// thread. A job that throws is written to the engine log and the pass goes on.
//
// The pass takes the queued jobs out under the lock and runs them unlocked, so a job may wait for
// a thread that is itself scheduling.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Executor.h"

namespace Utils::Engine {

class MainThreadScheduler {
 public:
  class IJob {
   public:
    virtual ~IJob() = default;
    virtual void Run() = 0;
  };

  // A job made of an action and its arguments (none to three), stored as given.
  template <class... Args>
  class DelegateJob final : public IJob {
   public:
    static_assert(sizeof...(Args) <= 3, "a job takes at most three arguments");
    // ArgumentNullException("action") for an empty action.
    explicit DelegateJob(std::function<void(Args...)> action, Args... arguments)
        : action_(std::move(action)), arguments_(std::move(arguments)...) {
      if (!action_) throw ::Engine::ArgumentNullException("action");
    }
    void Run() override { std::apply(action_, arguments_); }

   private:
    std::function<void(Args...)> action_;
    std::tuple<Args...> arguments_;
  };

  // Number of queued jobs.
  static int JobCount();
  // False on every thread until the start-up hook has recorded the main thread.
  static bool IsRunningOnMainThread();

  // ArgumentNullException("job") for an empty job.
  static void Schedule(std::shared_ptr<IJob> job);
  // ArgumentNullException("action") for an empty action.
  static void Schedule(std::function<void()> action);
  template <class F, class A1>
  static void Schedule(F action, A1 argument) {
    Schedule(
        std::make_shared<DelegateJob<A1>>(std::function<void(A1)>(std::move(action)), std::move(argument)));
  }
  template <class F, class A1, class A2>
  static void Schedule(F action, A1 argument1, A2 argument2) {
    Schedule(std::make_shared<DelegateJob<A1, A2>>(std::function<void(A1, A2)>(std::move(action)),
                                                   std::move(argument1), std::move(argument2)));
  }
  template <class F, class A1, class A2, class A3>
  static void Schedule(F action, A1 argument1, A2 argument2, A3 argument3) {
    Schedule(std::make_shared<DelegateJob<A1, A2, A3>>(std::function<void(A1, A2, A3)>(std::move(action)),
                                                       std::move(argument1), std::move(argument2),
                                                       std::move(argument3)));
  }

  // The queue as an executor, for continuations that must run on the main thread.
  static ::Engine::Executor& Executor();

  // The per-frame pass: runs queued jobs until the queue is empty. Called by the engine worker.
  static void DoWork();
  // Start-up hook (before the first scene): records the calling thread as the main thread.
  static void Initialize();
};

}  // namespace Utils::Engine
