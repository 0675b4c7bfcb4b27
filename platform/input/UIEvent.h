#pragma once
// The change and click events of UI controls: listeners added in code, removed one by one (by
// the id AddListener gave) or all at once. Events are values: copying one copies its listeners,
// which the app's silent setters use to swap a control's event out and back. Controls copied by
// instantiation drop theirs (they were added in code for the original).
#include <functional>

#include "platform/scene/Signal.h"

namespace Engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) { return signal_.Connect(std::move(listener)); }
  void RemoveListener(int id) { signal_.Disconnect(id); }
  void RemoveAllListeners() { signal_.Clear(); }
  // Replaces every listener with this one.
  int SetListener(Listener listener) {
    signal_.Clear();
    return signal_.Connect(std::move(listener));
  }
  void Invoke(Args... args) { signal_.Invoke(args...); }
  int GetListenerCount() const { return static_cast<int>(signal_.size()); }

 private:
  Signal<Args...> signal_;
};

}  // namespace Engine
