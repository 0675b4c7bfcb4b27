#pragma once
// A scene-wide event that any object may listen to: subscribers run in the order they subscribed,
// each once per raise; one that unsubscribes (itself or another) while the event is raised is not
// called after that. The subscriber list lives for one world.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/PerWorld.h"

namespace ZentriExerciseNumbers {

template <class... Args>
class StaticEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // The token to unsubscribe with; never 0.
  int Add(Handler handler) {
    auto& s = *state_;
    s.subscribers.push_back({++s.lastId, std::move(handler)});
    return s.lastId;
  }
  // Nothing for 0 or a token already removed.
  void Remove(int& token) {
    if (token == 0) return;
    auto& subs = state_->subscribers;
    subs.erase(std::remove_if(subs.begin(), subs.end(), [&](const Entry& e) { return e.id == token; }),
               subs.end());
    token = 0;
  }
  bool HasSubscribers() const { return !state_->subscribers.empty(); }
  size_t Count() const { return state_->subscribers.size(); }

  void Raise(Args... args) const {
    auto snapshot = state_->subscribers;
    for (auto& entry : snapshot) {
      if (!Contains(entry.id)) continue;
      entry.handler(args...);
    }
  }

 private:
  struct Entry {
    int id = 0;
    Handler handler;
  };
  struct State {
    std::vector<Entry> subscribers;
    int lastId = 0;
  };
  bool Contains(int id) const {
    const auto& subs = state_->subscribers;
    return std::any_of(subs.begin(), subs.end(), [id](const Entry& e) { return e.id == id; });
  }
  mutable Engine::PerWorld<State> state_;
};

}  // namespace ZentriExerciseNumbers
