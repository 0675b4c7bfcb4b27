#include "speech/recognition/MainThreadScheduler.h"

#include <mutex>

#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/Runtime.h"

namespace VeskSpeechModule {
namespace {

// Written at start-up, read by every thread that schedules.
Engine::LockedPerWorld<std::shared_ptr<Engine::SynchronizationContext>> captured;

// The start-up capture: before a world's first scene loads, on the main thread. Load hooks outlive
// world resets, so it goes in once per process.
void InstallStartupHook() {
  static std::once_flag once;
  std::call_once(once, [] {
    Engine::Runtime::AddLoadHook(Engine::LoadPhase::BeforeFirstScene, &MainThreadScheduler::Init);
  });
}
const bool startupInstalled = (InstallStartupHook(), true);

}  // namespace

std::shared_ptr<Engine::SynchronizationContext> MainThreadScheduler::EngineSynchronizationContext() {
  return captured.With([](auto& c) { return c; });
}

void MainThreadScheduler::SetEngineSynchronizationContext(
    std::shared_ptr<Engine::SynchronizationContext> context) {
  captured.With([&](auto& c) { c = std::move(context); });
}

void MainThreadScheduler::Init() {
  SetEngineSynchronizationContext(Engine::SynchronizationContext::Current());
}

bool MainThreadScheduler::RunsInline(const std::shared_ptr<Engine::SynchronizationContext>& context) {
  return !context || Engine::SynchronizationContext::Current() == context;
}

void MainThreadScheduler::Schedule(std::function<void()> action) {
  if (!action) throw Engine::ArgumentNullException("action");
  auto context = EngineSynchronizationContext();
  if (RunsInline(context)) {
    action();
    return;
  }
  context->Post(std::move(action));
}

Engine::Task<void> MainThreadScheduler::ExecuteOnMainThreadAsync(
    std::function<Engine::Task<void>()> taskSelector) {
  if (!taskSelector) throw Engine::ArgumentNullException("taskSelector");
  auto context = EngineSynchronizationContext();
  if (RunsInline(context)) return taskSelector();
  Engine::TaskCompletionSource<void> source;
  context->Post([source, taskSelector = std::move(taskSelector)] {
    Engine::Task<void> started;
    try {
      started = taskSelector();
    } catch (...) {
      source.TrySetException(std::current_exception());
      return;
    }
    // The wait goes on off the main thread: the continuation runs where the task completes.
    started.ContinueWith([source](Engine::Task<void> done) {
      if (done.IsCompletedSuccessfully())
        source.TrySetResult();
      else if (done.IsCanceled())
        source.TrySetCanceled();
      else
        source.TrySetException(done.Exception());
    });
  });
  return source.Task();
}

}  // namespace VeskSpeechModule
