#pragma once
// One background thread that runs callbacks after real-time delays (Task<>::Delay, CancelAfter).
// Callbacks run on that thread, in deadline order; one that throws is logged.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Engine {

class TimerQueue {
 public:
  using Clock = std::chrono::steady_clock;

  TimerQueue();
  ~TimerQueue();
  TimerQueue(const TimerQueue&) = delete;
  TimerQueue& operator=(const TimerQueue&) = delete;

  // Returns an id for Cancel. A delay of zero or less runs at the next turn of the timer thread.
  uint64_t Schedule(std::chrono::milliseconds delay, std::function<void()> callback);
  // False when the callback already ran (or is running) or the id is unknown.
  bool Cancel(uint64_t id);

  static TimerQueue& Shared();

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, uint64_t> deadlines_;
  std::map<uint64_t, std::pair<Clock::time_point, std::function<void()>>> entries_;
  uint64_t nextId_ = 1;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Engine
