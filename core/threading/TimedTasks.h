#pragma once
// Work that runs on the main thread after a delay of game time, once or repeatedly. The engine
// worker advances every scheduled task once per frame, right after the main-thread jobs; a task
// runs when the game time counted since it was scheduled reaches its interval, and tasks due in the
// same frame run in the order they were first scheduled. Any thread may schedule or stop a task.
//
// The pass takes the task list out under the lock and runs the work unlocked, so work may wait for
// a thread that is itself scheduling. Work that throws AbortTimedTaskException ends its task
// quietly; any other exception is written to the engine log and ends the task.
#include <atomic>
#include <concepts>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/runtime/Errors.h"

namespace Utils::Engine {

// Thrown by a timed task's work to end the task without a log entry.
class AbortTimedTaskException final : public ::Engine::Exception {
 public:
  AbortTimedTaskException()
      : ::Engine::Exception("This exception should only be used for aborting timed tasks.") {}
  const char* TypeName() const noexcept override { return "AbortTimedTaskException"; }
};

class TimedTasks {
 public:
  class ITask {
   public:
    virtual ~ITask() = default;
    virtual bool Recurring() const = 0;
    // Seconds of game time between runs.
    virtual float Interval() const = 0;
    virtual void DoWork() = 0;
  };

  // A scheduled unit of work; the handle for Unschedule, Stop and TimeLeft.
  class Task : public ITask {
   public:
    bool Recurring() const override { return recurring_; }
    float Interval() const override { return interval_; }
    // Game time until the next run.
    float TimeLeft() const { return interval_ - timer_.load(std::memory_order_relaxed); }
    bool Stopped() const { return stopped_.load(std::memory_order_acquire); }
    void SetStopped(bool stopped) { stopped_.store(stopped, std::memory_order_release); }
    // The task is dropped, without running, at the next pass; scheduling it again before then
    // keeps its place and its timer.
    void Stop() { SetStopped(true); }

   protected:
    // A negative interval counts as 0 (the task then runs every frame).
    Task(bool recurring, float interval) : recurring_(recurring), interval_(interval > 0 ? interval : 0) {}

   private:
    friend class TimedTasks;
    // One pass with frame time `d`; false when the task is to be dropped.
    bool Step(float d);

    const bool recurring_;
    const float interval_;
    std::atomic<float> timer_{0};
    std::atomic<bool> stopped_{false};
    // Guarded by the list's lock.
    bool inList_ = false;
    // Set when the task is scheduled again while a pass is visiting it.
    std::atomic<bool> scheduledDuringStep_{false};
  };

  // A task made of an action and its arguments (none to three).
  template <class... Args>
  class DelegateTask final : public Task {
   public:
    static_assert(sizeof...(Args) <= 3, "a timed task takes at most three arguments");
    // ArgumentNullException("action") for an empty action.
    DelegateTask(bool recurring, float interval, std::function<void(Args...)> action, Args... arguments)
        : Task(recurring, interval), action_(std::move(action)), arguments_(std::move(arguments)...) {
      if (!action_) throw ::Engine::ArgumentNullException("action");
    }
    void DoWork() override { std::apply(action_, arguments_); }

   private:
    std::function<void(Args...)> action_;
    std::tuple<Args...> arguments_;
  };

  // Number of tasks in the list (stopped ones included until the next pass drops them).
  static int TaskCount();

  // A Task is added (or revived, when it is still in the list); any other ITask is wrapped in a new
  // task, which reads Recurring and Interval once, now, and is returned.
  // ArgumentNullException("task") for an empty pointer.
  template <std::derived_from<ITask> T>
  static auto Schedule(std::shared_ptr<T> task) {
    if constexpr (std::derived_from<T, Task>)
      ScheduleTask(std::shared_ptr<Task>(std::move(task)));
    else
      return ScheduleWrapped(std::shared_ptr<ITask>(std::move(task)));
  }
  // ArgumentNullException("action") for an empty action.
  static std::shared_ptr<Task> Schedule(std::function<void()> action, bool recurring, float interval);
  template <class F, class A1>
  static std::shared_ptr<Task> Schedule(F action, A1 argument, bool recurring, float interval) {
    return Add(std::make_shared<DelegateTask<A1>>(
        recurring, interval, std::function<void(A1)>(std::move(action)), std::move(argument)));
  }
  template <class F, class A1, class A2>
  static std::shared_ptr<Task> Schedule(F action, A1 argument1, A2 argument2, bool recurring,
                                        float interval) {
    return Add(std::make_shared<DelegateTask<A1, A2>>(recurring, interval,
                                                      std::function<void(A1, A2)>(std::move(action)),
                                                      std::move(argument1), std::move(argument2)));
  }
  template <class F, class A1, class A2, class A3>
  static std::shared_ptr<Task> Schedule(F action, A1 argument1, A2 argument2, A3 argument3, bool recurring,
                                        float interval) {
    return Add(std::make_shared<DelegateTask<A1, A2, A3>>(
        recurring, interval, std::function<void(A1, A2, A3)>(std::move(action)), std::move(argument1),
        std::move(argument2), std::move(argument3)));
  }

  // Stops the task. ArgumentNullException("task") for an empty pointer.
  static void Unschedule(const std::shared_ptr<Task>& task);

  // The per-frame pass with the engine's scaled frame time. Called by the engine worker.
  static void DoWork();
  // The pass with a given frame time.
  static void DoWork(float frameTime);

  // Drops every task (a new world starts without them as well).
  static void Clear();

 private:
  friend struct TasksState;
  // Marks the tasks as out of the list, so they can be scheduled again.
  static void Unlist(const std::vector<std::shared_ptr<Task>>& tasks);
  static void ScheduleTask(std::shared_ptr<Task> task);
  static std::shared_ptr<Task> ScheduleWrapped(std::shared_ptr<ITask> task);
  static std::shared_ptr<Task> Add(std::shared_ptr<Task> task) {
    ScheduleTask(task);
    return task;
  }
};

}  // namespace Utils::Engine
