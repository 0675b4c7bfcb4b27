#pragma once
// The dashboard's chart: bar or line series on one scale from 0 rounded to a step, with guide
// lines, value and column labels, a selected-column line, a limit marker and a tapped-value
// marker. Also the guide line piece and a graphic that passes its colour on to others.
#include <functional>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/widgets/GraphDot.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

using Model::Graph::GraphDataModel;

// A point of a plot in shares of its size (0 to 1 each way).
using PlotPoint = Engine::Vector2;

// The column centre of data point `k` of a model, and a value's height between min and max.
float ColumnCentre(const GraphDataModel& model, int k);

float PlotHeight(float min, float max, float value);

class IGraphDataView : public virtual IView {
 public:
  virtual Engine::Color Color() const = 0;
  virtual void SetColor(Engine::Color color) = 0;
  virtual void SetHighlightPoints(const std::vector<IGraphDotView*>& dots) = 0;
};

// A series of a graph: bars or a line.
class IGraphDataPresenter : public virtual IPresenter {
 public:
  using ValueClicked = std::function<void(PlotPoint position, float value)>;
  virtual int AddOnValueClicked(ValueClicked handler) = 0;
  virtual void RemoveOnValueClicked(int id) = 0;
  virtual void PresentData(float min, float max, const GraphDataModel& model) = 0;
  virtual void SetColor(Engine::Color color) = 0;
};

}  // namespace VazDashboard
