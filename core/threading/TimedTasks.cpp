#include "core/threading/TimedTasks.h"

#include <mutex>

#include "core/threading/EngineWorker.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Utils::Engine {
namespace {

// Wraps an ITask; its recurrence and interval are read once, when it is made.
class TaskContainer final : public TimedTasks::Task {
 public:
  explicit TaskContainer(std::shared_ptr<TimedTasks::ITask> task)
      : Task(task->Recurring(), task->Interval()), task_(std::move(task)) {}
  void DoWork() override { task_->DoWork(); }

 private:
  std::shared_ptr<TimedTasks::ITask> task_;
};

}  // namespace

// The task list of one world.
struct TasksState {
  std::vector<std::shared_ptr<TimedTasks::Task>> taskList;
  std::mutex tasksSyncObj;
  // Tasks of the running pass still listed (not dropped); guarded by the lock.
  int visiting = 0;
  // A task kept from a reset world can be scheduled again in the next one.
  ~TasksState() { TimedTasks::Unlist(taskList); }
};

namespace {

// Each world starts without the tasks of the one before.
::Engine::PerWorld<TasksState>& Holder() {
  static auto* holder =
      new ::Engine::PerWorld<TasksState>();  // never destroyed: threads may schedule at exit
  return *holder;
}

std::shared_ptr<TasksState> State() { return Holder().Share(); }

// Makes sure the start-up hooks are registered whenever timed tasks are linked in.
const bool hooksInstalled = (Internal::InstallEngineHooks(), true);

}  // namespace

bool TimedTasks::Task::Step(float d) {
  if (Stopped()) return false;
  float timer = timer_.load(std::memory_order_relaxed) + d;
  timer_.store(timer, std::memory_order_relaxed);
  if (timer < interval_) return true;
  ::Engine::DrawActivity::Note();
  try {
    DoWork();
  } catch (const AbortTimedTaskException&) {
    timer_.store(interval_, std::memory_order_relaxed);
    return false;
  } catch (const std::exception& e) {
    timer_.store(interval_, std::memory_order_relaxed);
    ::Engine::Log::Exception(e);
    return false;
  } catch (...) {
    timer_.store(interval_, std::memory_order_relaxed);
    ::Engine::Log::Write(::Engine::LogType::Exception, "Unknown exception in a timed task");
    return false;
  }
  if (recurring_) {
    timer_.store(timer_.load(std::memory_order_relaxed) - interval_, std::memory_order_relaxed);
    return true;
  }
  timer_.store(interval_, std::memory_order_relaxed);
  return false;
}

int TimedTasks::TaskCount() {
  auto held = State();
  auto& state = *held;
  std::lock_guard lock(state.tasksSyncObj);
  return static_cast<int>(state.taskList.size()) + state.visiting;
}

void TimedTasks::ScheduleTask(std::shared_ptr<Task> task) {
  if (!task) throw ::Engine::ArgumentNullException("task");
  auto held = State();
  auto& state = *held;
  std::lock_guard lock(state.tasksSyncObj);
  task->SetStopped(false);
  if (task->inList_) {
    task->scheduledDuringStep_.store(true, std::memory_order_relaxed);
    return;
  }
  task->inList_ = true;
  state.taskList.push_back(std::move(task));
}

std::shared_ptr<TimedTasks::Task> TimedTasks::ScheduleWrapped(std::shared_ptr<ITask> task) {
  if (!task) throw ::Engine::ArgumentNullException("task");
  return Add(std::make_shared<TaskContainer>(std::move(task)));
}

std::shared_ptr<TimedTasks::Task> TimedTasks::Schedule(std::function<void()> action, bool recurring,
                                                       float interval) {
  return Add(std::make_shared<DelegateTask<>>(recurring, interval, std::move(action)));
}

void TimedTasks::Unschedule(const std::shared_ptr<Task>& task) {
  if (!task) throw ::Engine::ArgumentNullException("task");
  task->Stop();
}

void TimedTasks::DoWork() { DoWork(::Engine::Time::deltaTime()); }

void TimedTasks::DoWork(float frameTime) {
  auto held = State();
  auto& state = *held;
  // The tasks listed now are visited; tasks scheduled meanwhile collect in the emptied list.
  std::vector<std::shared_ptr<Task>> visited;
  {
    std::lock_guard lock(state.tasksSyncObj);
    visited.swap(state.taskList);
    state.visiting = static_cast<int>(visited.size());
  }
  size_t kept = 0;
  for (size_t i = 0; i < visited.size(); ++i) {
    Task& task = *visited[i];
    if (task.scheduledDuringStep_.load(std::memory_order_relaxed))
      task.scheduledDuringStep_.store(false, std::memory_order_relaxed);
    bool keep = task.Step(frameTime);
    if (!keep) {
      std::lock_guard lock(state.tasksSyncObj);
      // Scheduled again while its step ran (by its own work or another thread): it stays.
      keep = task.scheduledDuringStep_.exchange(false, std::memory_order_relaxed) && !task.Stopped();
      if (!keep) {
        task.inList_ = false;
        --state.visiting;
      }
    }
    if (keep) {
      if (kept != i) visited[kept] = std::move(visited[i]);
      ++kept;
    }
  }
  visited.resize(kept);
  std::lock_guard lock(state.tasksSyncObj);
  state.visiting = 0;
  if (state.taskList.empty()) {
    state.taskList.swap(visited);
  } else {
    visited.insert(visited.end(), std::make_move_iterator(state.taskList.begin()),
                   std::make_move_iterator(state.taskList.end()));
    state.taskList.swap(visited);
  }
}

void TimedTasks::Clear() {
  auto held = State();
  auto& state = *held;
  std::lock_guard lock(state.tasksSyncObj);
  Unlist(state.taskList);
  state.taskList.clear();
}

void TimedTasks::Unlist(const std::vector<std::shared_ptr<Task>>& tasks) {
  for (auto& task : tasks) task->inList_ = false;
}

}  // namespace Utils::Engine
