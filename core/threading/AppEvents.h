#pragma once
// The application's focus, pause and quit notifications as static events, for code that is not
// itself an engine component. The engine worker raises them. Callbacks run in the order they were
// added; a callback that throws is logged (always, even while the engine log is off) and ends that
// raise: the callbacks after it do not run for it. Add and remove them on the main thread.
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"

namespace Utils::Engine {

template <class... Args>
class AppEvent {
 public:
  using Callback = std::function<void(Args...)>;

  // Returns the id that Remove takes; ids are never 0.
  int Add(Callback callback) {
    int id = ++lastId_;
    callbacks_.push_back({id, std::move(callback)});
    return id;
  }
  void Remove(int id) {
    std::erase_if(callbacks_, [id](const Entry& e) { return e.id == id; });
  }
  bool empty() const { return callbacks_.empty(); }
  int size() const { return static_cast<int>(callbacks_.size()); }

  // Runs the callbacks as they were when the raise began.
  void Raise(Args... args) {
    if (callbacks_.empty()) return;
    std::vector<Entry> snapshot = callbacks_;
    for (auto& entry : snapshot) {
      try {
        if (entry.callback) entry.callback(args...);
      } catch (const std::exception& e) {
        ::Engine::Log::Exception(e, {}, /*force=*/true);
        return;
      } catch (...) {
        ::Engine::Log::Write(::Engine::LogType::Exception, "Unknown exception in an application event",
                             /*force=*/true);
        return;
      }
    }
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  std::vector<Entry> callbacks_;
  int lastId_ = 0;
};

class AppEvents {
 public:
  // True when the application gained focus.
  static AppEvent<bool>& ApplicationFocus();
  // True when the application is being paused.
  static AppEvent<bool>& ApplicationPause();
  static AppEvent<>& ApplicationQuit();
};

}  // namespace Utils::Engine
