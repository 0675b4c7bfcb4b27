#pragma once
// A list of callbacks invoked together (engine events: scene loaded, object destroyed, focus).
// Handlers may connect or disconnect handlers while it runs: new ones are called from the next
// invoke on, removed ones are not called again. A throwing handler is logged; the others still run.
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/runtime/Log.h"

namespace Engine {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Disconnect; ids are never 0.
  int Connect(Handler handler) {
    int id = ++lastId_;
    slots_.push_back({id, std::move(handler)});
    return id;
  }
  int operator+=(Handler handler) { return Connect(std::move(handler)); }

  void Disconnect(int id) {
    for (auto& s : slots_)
      if (s.id == id) {
        s.id = 0;
        dirty_ = true;
      }
    if (depth_ == 0) Compact();
  }
  void Clear() {
    for (auto& s : slots_) s.id = 0;
    dirty_ = true;
    if (depth_ == 0) Compact();
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (auto& s : slots_) n += s.id != 0;
    return n;
  }
  bool empty() const { return size() == 0; }

  void Invoke(Args... args) {
    ++depth_;
    std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (slots_[i].id == 0) continue;
      // A copy, so that a handler that disconnects itself is not destroyed while it runs.
      Handler h = slots_[i].handler;
      try {
        h(args...);
      } catch (const std::exception& e) {
        Log::Exception(e, "Event handler", true);
      } catch (...) {
        Log::Write(LogType::Exception, "Event handler: unknown exception", true);
      }
    }
    if (--depth_ == 0 && dirty_) Compact();
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  struct Slot {
    int id;
    Handler handler;
  };
  void Compact() {
    std::erase_if(slots_, [](const Slot& s) { return s.id == 0; });
    dirty_ = false;
  }
  std::vector<Slot> slots_;
  int lastId_ = 0;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace Engine
