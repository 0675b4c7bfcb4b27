#pragma once
// The pieces a graph places on its plot: the tappable dot of a line point, the label of the
// tapped value, the line of a limit (its tap opens the explanation) and the explanation popup.
#include <functional>

#include "platform/input/UIEvent.h"

namespace VazDashboard {

// A view event without arguments: handlers by id.
class ViewEvent {
 public:
  int Add(std::function<void()> handler) { return event.AddListener(std::move(handler)); }
  void Remove(int id) { event.RemoveListener(id); }
  void Raise() { event.Invoke(); }

 private:
  Engine::UIEvent<> event;
};

}  // namespace VazDashboard
