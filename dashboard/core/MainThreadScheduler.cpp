#include "dashboard/core/MainThreadScheduler.h"

#include "platform/runtime/PerWorld.h"

namespace VazDashboard::Threading {
namespace {

// The world's main-thread queue, kept per world: a reset makes a new frame loop and a new queue.
struct StoredContext {
  std::shared_ptr<Engine::SynchronizationContext> context = Engine::EngineSynchronizationContext::Instance();
};
Engine::PerWorld<StoredContext> stored;

}  // namespace

std::shared_ptr<Engine::SynchronizationContext> MainThreadScheduler::EngineSynchronizationContext() {
  return stored.Share()->context;
}

bool MainThreadScheduler::IsOnMainThread() {
  auto current = Engine::SynchronizationContext::Current();
  return current && current == EngineSynchronizationContext();
}

void MainThreadScheduler::Schedule(std::function<void()> action) {
  if (IsOnMainThread()) {
    if (action) action();
    return;
  }
  EngineSynchronizationContext()->Post(std::move(action));
}

}  // namespace VazDashboard::Threading
