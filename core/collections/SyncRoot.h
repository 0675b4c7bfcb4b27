#pragma once
// The lock object a collection hands to callers that share it between threads. Made on first
// request; concurrent first requests all get the same one. A copy of a collection gets its own.
#include <atomic>
#include <mutex>

namespace Utils::Collections {

class SyncRoot {
 public:
  SyncRoot() = default;
  SyncRoot(const SyncRoot&) {}
  SyncRoot& operator=(const SyncRoot&) { return *this; }
  ~SyncRoot() { delete mutex_.load(); }

  std::mutex& Get() {
    std::mutex* current = mutex_.load(std::memory_order_acquire);
    if (current == nullptr) {
      auto* made = new std::mutex();
      if (mutex_.compare_exchange_strong(current, made, std::memory_order_acq_rel)) {
        current = made;
      } else {
        delete made;
      }
    }
    return *current;
  }

 private:
  std::atomic<std::mutex*> mutex_{nullptr};
};

}  // namespace Utils::Collections
