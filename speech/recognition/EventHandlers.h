#pragma once
// A list of event handlers that any thread may change while another raises the event: changes
// replace the list as a whole, and raising calls the list as it was when the raise began, so a
// handler added during a raise takes effect for the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace VeskSpeechModule::SpeechRecognition {

using HandlerId = std::uint64_t;

template <class... Args>
class EventHandlers {
 public:
  using Handler = std::function<void(Args...)>;

  // Ids are never 0; an empty handler is not added (0).
  HandlerId Add(Handler handler) {
    if (!handler) return 0;
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>(*list_);
    next->emplace_back(++lastId_, std::move(handler));
    list_ = std::move(next);
    return lastId_;
  }
  bool Remove(HandlerId id) {
    std::lock_guard lock(mutex_);
    auto next = std::make_shared<List>();
    for (const auto& entry : *list_)
      if (entry.first != id) next->push_back(entry);
    bool removed = next->size() != list_->size();
    list_ = std::move(next);
    return removed;
  }
  bool Empty() const { return Snapshot()->empty(); }
  // Calls each handler in the order added; a handler's error leaves to the caller.
  void Invoke(Args... args) const {
    auto list = Snapshot();
    for (const auto& entry : *list) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<HandlerId, Handler>>;
  std::shared_ptr<const List> Snapshot() const {
    std::lock_guard lock(mutex_);
    return list_;
  }
  mutable std::mutex mutex_;
  std::shared_ptr<const List> list_ = std::make_shared<List>();
  HandlerId lastId_ = 0;
};

}  // namespace VeskSpeechModule::SpeechRecognition
