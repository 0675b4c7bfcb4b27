#include "platform/scene/SynchronizationContext.h"

#include <deque>
#include <exception>
#include <mutex>

#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

struct EngineSynchronizationContext::State {
  mutable std::mutex mutex;
  std::deque<std::function<void()>> queue;
};

namespace {

struct MainContext {
  std::shared_ptr<EngineSynchronizationContext::State> state =
      std::make_shared<EngineSynchronizationContext::State>();
  std::shared_ptr<EngineSynchronizationContext> context =
      std::make_shared<EngineSynchronizationContext>(state);
  // The old world's work goes with it, even work that holds the context itself (which would
  // otherwise keep the queue alive).
  ~MainContext() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(state->mutex);
    dropped.swap(state->queue);
  }
};

PerWorld<MainContext> mainContext;
// A thread's own context, set by that thread; the main thread's is the world's (above).
thread_local std::shared_ptr<SynchronizationContext> threadContext;

// One hook for every world (hooks outlive resets), added from the main thread: drained before
// the components' Update, so that posted work sees this frame's state.
void InstallDrainHook() {
  static const int hook = Runtime::AddHook(FramePhase::PreUpdate, [] {
    if (mainContext.Exists()) mainContext->context->Drain();
    DrawActivity::Quiet();
  });
  (void)hook;
}

}  // namespace

std::shared_ptr<SynchronizationContext> SynchronizationContext::Current() {
  if (Runtime::IsMainThread()) return EngineSynchronizationContext::Instance();
  return threadContext;
}

void SynchronizationContext::SetSynchronizationContext(std::shared_ptr<SynchronizationContext> context) {
  if (Runtime::IsMainThread()) return;
  threadContext = std::move(context);
}

std::shared_ptr<EngineSynchronizationContext> EngineSynchronizationContext::Instance() {
  if (Runtime::IsMainThread()) {
    InstallDrainHook();
    return mainContext->context;
  }
  return mainContext.Share()->context;
}

void EngineSynchronizationContext::Post(std::function<void()> work) {
  if (!work) return;
  std::lock_guard lock(state_->mutex);
  state_->queue.push_back(std::move(work));
}

void EngineSynchronizationContext::Drain() {
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(state_->mutex);
    batch.swap(state_->queue);
  }
  if (!batch.empty()) DrawActivity::Note();
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Exception(e, "SynchronizationContext");
    }
  }
}

int EngineSynchronizationContext::PendingCount() const {
  std::lock_guard lock(state_->mutex);
  return static_cast<int>(state_->queue.size());
}

}  // namespace Engine
