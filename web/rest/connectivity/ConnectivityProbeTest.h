#pragma once
// A reachability probe for tests: answers from a script on a pool thread (or fails, or holds its
// answer until released), counting its calls.
#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "platform/runtime/Task.h"
#include "web/rest/connectivity/INetworkReachability.h"

namespace VeskWeb {

class ScriptedReachability : public INetworkReachability {
 public:
  // The answer of every call from now on.
  void Answer(bool reachable) { reachable_.store(reachable); }
  // Calls fail with an error that is no network trouble.
  void Fail(bool fail) { fail_.store(fail); }
  // Calls from now on wait until Release (or answer at once again).
  void Hold(bool hold) { hold_.store(hold); }
  // Answers the calls that wait.
  void Release() {
    std::deque<::Engine::TaskCompletionSource<bool>> held;
    {
      std::lock_guard lock(mutex_);
      held.swap(held_);
    }
    for (auto& source : held) source.TrySetResult(reachable_.load());
  }

  int Calls() const { return calls_.load(); }
  int Held() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(held_.size());
  }
  std::string lastUrl;
  int lastTimeout = 0;

  ::Engine::Task<bool> IsReachableAsync(const std::string& url, int timeout) override {
    ++calls_;
    {
      std::lock_guard lock(mutex_);
      lastUrl = url;
      lastTimeout = timeout;
      if (hold_.load()) {
        held_.emplace_back();
        return held_.back().Task();
      }
    }
    bool fail = fail_.load();
    bool reachable = reachable_.load();
    return ::Engine::Task<>::Run([fail, reachable]() -> bool {
      if (fail) throw std::invalid_argument("the probe cannot run");
      return reachable;
    });
  }

 private:
  mutable std::mutex mutex_;
  std::atomic<bool> reachable_{true};
  std::atomic<bool> fail_{false};
  std::atomic<bool> hold_{false};
  std::atomic<int> calls_{0};
  std::deque<::Engine::TaskCompletionSource<bool>> held_;
};

}  // namespace VeskWeb
