#pragma once
// A multicast list of callbacks, as the library's events and completion delegates are: callbacks
// run in the order they were added; each addition gives an id that removes it again. Adding and
// removing never lock: each change builds a new list and installs it with a compare-and-swap,
// trying again when another thread changed the list in between, so a running Invoke goes on over
// the list it started with.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace VeskWeb {

using CallbackId = std::uint64_t;

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = CallbackId;

  CallbackList() = default;
  CallbackList(const CallbackList&) = delete;
  CallbackList& operator=(const CallbackList&) = delete;

  // 0 (nothing added) for an empty callback.
  Id Add(Callback callback) {
    if (!callback) return 0;
    Id id = nextId_.fetch_add(1) + 1;
    Change([&](Entries& entries) { entries.emplace_back(id, callback); });
    return id;
  }
  // False when no callback has that id.
  bool Remove(Id id) {
    bool found = false;
    Change([&](Entries& entries) {
      auto size = entries.size();
      std::erase_if(entries, [id](const auto& entry) { return entry.first == id; });
      found = entries.size() != size;
    });
    return found;
  }
  void Clear() { entries_.store(nullptr); }
  bool Empty() const {
    auto current = entries_.load();
    return !current || current->empty();
  }

  // Calls each callback in order. A callback that throws ends the call: the ones after it do not
  // run, and the error reaches the caller.
  void Invoke(Args... args) const {
    auto current = entries_.load();
    if (!current) return;
    for (const auto& [id, callback] : *current) callback(args...);
  }

 private:
  using Entries = std::vector<std::pair<Id, Callback>>;

  template <class F>
  void Change(F change) {
    auto current = entries_.load();
    while (true) {
      auto next = std::make_shared<Entries>(current ? *current : Entries{});
      change(*next);
      std::shared_ptr<const Entries> installed = next;
      if (entries_.compare_exchange_weak(current, installed)) return;
    }
  }

  std::atomic<std::shared_ptr<const Entries>> entries_;
  std::atomic<Id> nextId_{0};
};

}  // namespace VeskWeb
