#pragma once
// Where a thread's posted work runs. The main thread's context is the engine's: work posted to it
// from any thread waits in a first-in-first-out queue that the frame loop drains once a frame
// (before the components' Update), in posting order. Other threads have no context unless they
// set one.
//
//   auto context = Engine::SynchronizationContext::Current();  // on the main thread: the engine's
//   Engine::Task<>::Run([context] { context->Post([] { TouchSceneObjects(); }); });
#include <functional>
#include <memory>

#include "platform/runtime/Executor.h"

namespace Engine {

class SynchronizationContext : public Executor {
 public:
  // The calling thread's context: on the main thread the engine's context of this world, on
  // another thread the one it set (none by default).
  static std::shared_ptr<SynchronizationContext> Current();
  // Sets the calling thread's context (not the main thread's, which is always the engine's).
  static void SetSynchronizationContext(std::shared_ptr<SynchronizationContext> context);
};

// The main thread's context. Work posted after a world reset belongs to the new world; work left
// in an old world's queue is dropped with it.
class EngineSynchronizationContext final : public SynchronizationContext {
 public:
  void Post(std::function<void()> work) override;
  // Runs what is queued now; work posted meanwhile waits for the next drain. A failing work item
  // is written to the engine log and the drain goes on.
  void Drain();
  int PendingCount() const;

  static std::shared_ptr<EngineSynchronizationContext> Instance();

  struct State;
  explicit EngineSynchronizationContext(std::shared_ptr<State> state) : state_(std::move(state)) {}

 private:
  std::shared_ptr<State> state_;
};

}  // namespace Engine
