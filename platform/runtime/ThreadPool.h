#pragma once
// A fixed set of worker threads taking jobs in FIFO order. A job that throws is logged and the
// worker goes on. Shutdown (or destruction) runs the jobs already queued, then joins the workers.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/Executor.h"

namespace Engine {

class ThreadPool : public Executor {
 public:
  // `threads` 0 means one per hardware thread (at least two).
  explicit ThreadPool(unsigned threads = 0);
  ~ThreadPool() override;
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // InvalidOperationException after Shutdown.
  void Post(std::function<void()> job) override;
  // Idempotent; from a worker of this pool it only stops intake (a thread cannot join itself).
  void Shutdown();

  unsigned ThreadCount() const { return static_cast<unsigned>(workers_.size()); }
  // True on one of this pool's workers.
  bool IsWorkerThread() const;

  // The shared pool behind Task<>::Run; it lives until the process ends and never joins.
  static ThreadPool& Default();

 private:
  void WorkerLoop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  std::mutex joinMutex_;
};

}  // namespace Engine
