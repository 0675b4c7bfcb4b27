#include "platform/runtime/ThreadPool.h"

#include <algorithm>

#include "platform/runtime/Errors.h"
#include "platform/runtime/LoggedCall.h"

namespace Engine {

namespace {
class InlineExecutor : public Executor {
 public:
  void Post(std::function<void()> work) override { work(); }
};
}  // namespace

Executor& Executor::Inline() {
  // Never destroyed, as the pool below: a pool job that completes a task during exit still runs
  // its continuations through it.
  static auto* executor = new InlineExecutor();
  return *executor;
}

ThreadPool::ThreadPool(unsigned threads) {
  if (threads == 0) threads = std::max(2u, std::thread::hardware_concurrency());
  workers_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

ThreadPool::~ThreadPool() { Shutdown(); }

void ThreadPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) throw InvalidOperationException("The thread pool has been shut down.");
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

bool ThreadPool::IsWorkerThread() const {
  auto id = std::this_thread::get_id();
  return std::any_of(workers_.begin(), workers_.end(),
                     [&](const std::thread& t) { return t.get_id() == id; });
}

void ThreadPool::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (IsWorkerThread()) return;
  std::lock_guard lock(joinMutex_);
  for (auto& t : workers_)
    if (t.joinable()) t.join();
}

void ThreadPool::WorkerLoop() {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    RunLogged("ThreadPool job", job);
  }
}

ThreadPool& ThreadPool::Default() {
  // Never destroyed: like .NET's pool threads, its workers must not hold up process exit (a job
  // blocked on a queue would hang it otherwise).
  static ThreadPool* pool = new ThreadPool();
  return *pool;
}

}  // namespace Engine
