#include "core/threading/MainThreadScheduler.h"

#include <vector>

#include "core/threading/EngineWorker.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"

namespace Utils::Engine {
namespace {

struct SchedulerState {
  std::deque<std::shared_ptr<MainThreadScheduler::IJob>> jobQueue;
  std::mutex jobsSyncObj;
  std::atomic<std::thread::id> mainThreadID{};
  // Jobs of the running pass's batch not yet taken off; they still count as queued.
  std::atomic<int> batchLeft{0};
};

// Each world starts without the jobs of the one before; a thread that schedules while a world is
// reset reaches the old queue, which is dropped with it.
::Engine::PerWorld<SchedulerState>& Holder() {
  static auto* holder =
      new ::Engine::PerWorld<SchedulerState>();  // never destroyed: threads may schedule at exit
  return *holder;
}

std::shared_ptr<SchedulerState> State() { return Holder().Share(); }

class MainThreadExecutor final : public ::Engine::Executor {
 public:
  void Post(std::function<void()> work) override { MainThreadScheduler::Schedule(std::move(work)); }
};

// Makes sure the start-up hooks are registered whenever the scheduler is linked in.
const bool hooksInstalled = (Internal::InstallEngineHooks(), true);

}  // namespace

int MainThreadScheduler::JobCount() {
  auto held = State();
  auto& state = *held;
  std::lock_guard lock(state.jobsSyncObj);
  return static_cast<int>(state.jobQueue.size()) + state.batchLeft.load(std::memory_order_relaxed);
}

bool MainThreadScheduler::IsRunningOnMainThread() {
  std::thread::id main = State()->mainThreadID.load(std::memory_order_acquire);
  return main != std::thread::id() && main == std::this_thread::get_id();
}

void MainThreadScheduler::Schedule(std::shared_ptr<IJob> job) {
  if (!job) throw ::Engine::ArgumentNullException("job");
  auto held = State();
  auto& state = *held;
  std::lock_guard lock(state.jobsSyncObj);
  state.jobQueue.push_back(std::move(job));
}

void MainThreadScheduler::Schedule(std::function<void()> action) {
  Schedule(std::make_shared<DelegateJob<>>(std::move(action)));
}

::Engine::Executor& MainThreadScheduler::Executor() {
  // Never destroyed: the engine's pool threads outlive exit, and a task they complete then still
  // posts its continuation here.
  static auto* executor = new MainThreadExecutor();
  return *executor;
}

void MainThreadScheduler::DoWork() {
  auto held = State();
  auto& state = *held;
  std::deque<std::shared_ptr<IJob>> batch;
  for (;;) {
    {
      std::lock_guard lock(state.jobsSyncObj);
      if (state.jobQueue.empty()) return;
      batch.swap(state.jobQueue);
      state.batchLeft.store(static_cast<int>(batch.size()), std::memory_order_relaxed);
    }
    ::Engine::DrawActivity::Note();
    for (auto& job : batch) {
      state.batchLeft.fetch_sub(1, std::memory_order_relaxed);
      try {
        job->Run();
      } catch (const std::exception& e) {
        ::Engine::Log::Exception(e);
      } catch (...) {
        ::Engine::Log::Write(::Engine::LogType::Exception, "Unknown exception in a main-thread job");
      }
      job.reset();
    }
    batch.clear();
  }
}

void MainThreadScheduler::Initialize() {
  State()->mainThreadID.store(std::this_thread::get_id(), std::memory_order_release);
}

}  // namespace Utils::Engine
