#pragma once
// The event a graph series raises when one of its values is tapped, with the value and its place.
#include "dashboard/widgets/IGraphData.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

// The value-click event of a series.
class ValueClickedEvent {
 public:
  int Add(IGraphDataPresenter::ValueClicked handler) { return event.AddListener(std::move(handler)); }
  void Remove(int id) { event.RemoveListener(id); }
  void Raise(PlotPoint position, float value) { event.Invoke(position, value); }

 private:
  Engine::UIEvent<PlotPoint, float> event;
};

}  // namespace VazDashboard
