#include "platform/runtime/TimerQueue.h"

#include "platform/runtime/LoggedCall.h"

namespace Engine {

TimerQueue::TimerQueue() : thread_([this] { Loop(); }) {}

TimerQueue::~TimerQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

uint64_t TimerQueue::Schedule(std::chrono::milliseconds delay, std::function<void()> callback) {
  auto at = Clock::now() + delay;
  uint64_t id;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
    deadlines_.emplace(at, id);
    entries_.emplace(id, std::make_pair(at, std::move(callback)));
  }
  wake_.notify_all();
  return id;
}

bool TimerQueue::Cancel(uint64_t id) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(id);
  if (it == entries_.end()) return false;
  auto range = deadlines_.equal_range(it->second.first);
  for (auto d = range.first; d != range.second; ++d) {
    if (d->second == id) {
      deadlines_.erase(d);
      break;
    }
  }
  entries_.erase(it);
  return true;
}

void TimerQueue::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (deadlines_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto first = deadlines_.begin();
    // A copy: the entry may be cancelled while we wait.
    Clock::time_point at = first->first;
    if (at > Clock::now()) {
      wake_.wait_until(lock, at);
      continue;
    }
    uint64_t id = first->second;
    deadlines_.erase(first);
    auto entry = entries_.find(id);
    std::function<void()> callback = std::move(entry->second.second);
    entries_.erase(entry);
    lock.unlock();
    RunLogged("Timer callback", callback);
    lock.lock();
  }
}

TimerQueue& TimerQueue::Shared() {
  // Process-wide, like the thread pool: one real-time thread serves every world.
  static TimerQueue queue;
  return queue;
}

}  // namespace Engine
