#pragma once
// The speech module's own way onto the main thread: work is posted to the main thread's
// synchronization context (captured by Init), which the engine drains once a frame. Before Init,
// and on the main thread itself, work runs at once on the calling thread.
#include <functional>
#include <memory>

#include "platform/runtime/Task.h"
#include "platform/scene/SynchronizationContext.h"

namespace VeskSpeechModule {

class MainThreadScheduler {
 public:
  // The captured context; none before Init. Kept per world.
  static std::shared_ptr<Engine::SynchronizationContext> EngineSynchronizationContext();
  static void SetEngineSynchronizationContext(std::shared_ptr<Engine::SynchronizationContext> context);

  // Captures the calling thread's context; run once on the main thread at start-up.
  static void Init();

  // ArgumentNullException("action") for an empty action.
  static void Schedule(std::function<void()> action);
  // Starts `taskSelector`'s task on the main thread; the returned task ends when it ends, with its
  // error when it fails. ArgumentNullException("taskSelector") for an empty selector.
  static Engine::Task<void> ExecuteOnMainThreadAsync(std::function<Engine::Task<void>()> taskSelector);

 private:
  static bool RunsInline(const std::shared_ptr<Engine::SynchronizationContext>& context);
};

}  // namespace VeskSpeechModule
