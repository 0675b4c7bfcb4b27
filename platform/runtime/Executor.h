#pragma once
// Where a piece of work runs: a thread pool, the main-thread queue, or right here.
#include <functional>

namespace Engine {

class Executor {
 public:
  virtual ~Executor() = default;
  // Runs `work` some time later (or now, for the inline executor). Must not throw for a live executor.
  virtual void Post(std::function<void()> work) = 0;

  // Runs work at once on the posting thread.
  static Executor& Inline();
};

}  // namespace Engine
