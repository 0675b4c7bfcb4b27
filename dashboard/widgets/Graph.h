/*
 * Splits a graph into GraphPresenter, which holds the models, the series presenters and the
 * borrowed lines and labels, and GraphView, which holds the scene transforms and the views on
 * display. The presenter talks to its view through IGraphView: finished views go down through the
 * Display functions, and background taps come back through a registered handler. Values and column
 * texts arrive separately, by PresentGraphData and PresentLabels. Handlers are registered for an
 * int id, and that id is what removes them again.
 */
#pragma once
// The graph of the dashboard's pages: bar and line series over guide lines with value and column
// labels, the selected column marked, a limit line and the value of a tapped point.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/IPool.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/base/GraphDataModel.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphLimit.h"
#include "dashboard/widgets/GraphPoint.h"
#include "dashboard/widgets/GuideLine.h"
#include "dashboard/widgets/HeldView.h"
#include "dashboard/widgets/IGraphData.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/Subscription.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

using Model::Graph::GraphDataModel;

// IView is a virtual base, so a class that reaches it along several virtual paths, as a view class
// built from an interface and a base can, has one shared IView and no ambiguous conversion to it.
class IGraphView : public virtual IView {
 public:
  // The caller must keep the returned id: a std::function cannot be compared with another, so
  // RemoveOnBackgroundClick has nothing else to find the handler by.
  virtual int AddOnBackgroundClick(std::function<void()> handler) = 0;
  virtual void RemoveOnBackgroundClick(int id) = 0;
  // Takes views, not presenters, as the other Display functions do, so an implementation needs no
  // knowledge of models, ranges or pools.
  virtual void DisplayLabels(const std::vector<ILabelView*>& labels) = 0;
  virtual void DisplayHorizontalGuideLines(const std::vector<IView*>& lines) = 0;
  virtual void DisplayVerticalGuideLine(IView* line) = 0;
  virtual void DisplayGraphData(const std::vector<IView*>& series) = 0;
  virtual void DisplayLimit(IGraphLimitView* limit) = 0;
  virtual void DisplayGuideLabels(const std::vector<ILabelView*>& labels) = 0;
  virtual void DisplayGraphPoint(IGraphPointView* point) = 0;
};

// Holds its parts by shared_ptr, because a pool or the code that built the graph may hold the same
// presenters. Code here must therefore not assume that dropping a pointer destroys the presenter
// behind it.
class GraphPresenter : public BasePresenter<IGraphView> {
 public:
  static constexpr float Min = 0;
  // Optional parts and pools may be null.
  GraphPresenter(IGraphView* view, std::vector<std::shared_ptr<IGraphDataPresenter>> dataPresenters,
                 std::shared_ptr<IPool<GuideLinePresenter>> horizontalGuideLinePool,
                 std::shared_ptr<IPool<LabelPresenter>> horizontalLabelPool,
                 std::shared_ptr<IPool<LabelPresenter>> verticalLabelPool,
                 std::shared_ptr<GuideLinePresenter> verticalGuideLinePresenter,
                 std::shared_ptr<GraphLimitPresenter> limitPresenter, float graphMinDataMax,
                 float graphMaxMultiplier, std::shared_ptr<GraphPointPresenter> pointPresenter,
                 int graphRoundTo);
  ~GraphPresenter() override;

  // The handler goes into the presenter's own event, not into the view, so it can be registered
  // while there is no view. It is independent of the backgroundClicks subscription.
  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  // One model per series; models beyond the series are ignored, series beyond the models hidden.
  void PresentGraphData(const std::vector<GraphDataModel>& models);
  // One column label per text; the selected column also gets the vertical guide line.
  void PresentLabels(const std::vector<std::string>& texts, std::optional<int> selectedIndex = std::nullopt);

  // Show, Hide and OnViewDestroyed are the points at which the bar, dot and limit presenters
  // attach and drop their view handlers; a new subscription in this class has to be matched in the
  // same three places and the destructor.
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

  float DataMax() const;
  float RoundedDataMax() const;
  float GraphMax() const;
  // The bottom, middle and top value labels.
  std::array<float, 3> CalculateRoundedGraphValues() const;
  // Static, with the step passed in: the rounding functions cannot read graphRoundTo, so a caller
  // has to supply it, and they can be used without a graph.
  static float RoundUpDataValue(float value, int roundTo);
  static float RoundDataValue(float value, int roundTo);

  // The accessors that return references expose the live members, not snapshots. A caller that
  // needs a list unchanged across a later Present call must copy it.
  const std::vector<GraphDataModel>& GraphData() const { return graphData; }
  const std::vector<std::shared_ptr<IGraphDataPresenter>>& DataPresenters() const { return dataPresenters; }
  const std::vector<std::shared_ptr<LabelPresenter>>& HorizontalLabels() const { return horizontalLabels; }
  const std::vector<std::shared_ptr<LabelPresenter>>& VerticalLabels() const { return verticalLabels; }
  const std::vector<std::shared_ptr<GuideLinePresenter>>& HorizontalGuideLines() const {
    return horizontalGuideLines;
  }
  const std::shared_ptr<GuideLinePresenter>& VerticalGuideLine() const { return verticalGuideLinePresenter; }
  const std::shared_ptr<GraphLimitPresenter>& Limit() const { return limitPresenter; }
  const std::shared_ptr<GraphPointPresenter>& Point() const { return pointPresenter; }

 private:
  void PresentGuideLabels();
  void PresentHorizontalGuideLines();
  // Takes the pair that a series raises for a tap: the position in shares of the plot and the
  // value as it stood in the model. A value of 90 drawn at 0.6 of the height arrives as position.y
  // 0.6 and value 90.
  void OnValueClicked(PlotPoint position, float value);
  void OnBackgroundClick();
  void UnsubscribeSeries();

  std::vector<GraphDataModel> graphData;
  std::vector<std::shared_ptr<IGraphDataPresenter>> dataPresenters;
  std::vector<int> seriesSubscriptions;
  // The pools are declared before the lists of lines and labels, so on destruction the lists
  // release their presenters while the pool pointers are still held.
  std::shared_ptr<IPool<GuideLinePresenter>> horizontalGuideLinePool;
  // Both label pools have one type, so the compiler accepts them in either order; the constructor
  // takes the horizontal one first.
  std::shared_ptr<IPool<LabelPresenter>> horizontalLabelPool, verticalLabelPool;
  std::shared_ptr<GuideLinePresenter> verticalGuideLinePresenter;
  std::shared_ptr<GraphLimitPresenter> limitPresenter;
  std::shared_ptr<GraphPointPresenter> pointPresenter;
  // Members are initialised in the order declared here, not in that of the constructor's
  // parameters: pointPresenter comes before these two floats although it is passed after them.
  float graphMinDataMax, graphMaxMultiplier;
  int graphRoundTo;
  std::vector<std::shared_ptr<GuideLinePresenter>> horizontalGuideLines;
  std::vector<std::shared_ptr<LabelPresenter>> horizontalLabels, verticalLabels;
  // Two different directions: backgroundOnClick holds the handlers of this presenter's users,
  // backgroundClicks the presenter's own registration with its view.
  ViewEvent backgroundOnClick;
  Subscription backgroundClicks;
};

class GraphView : public BaseView, public IGraphView {
  DASHBOARD_PRESENTER_TYPE(GraphPresenter)
 public:
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Transform> guideLineContent;
  Engine::Ref<Engine::Transform> guideLineVerticalContent;
  Engine::Ref<Engine::Transform> guideLabelContent;
  Engine::Ref<Engine::Transform> labelContent;
  Engine::Ref<Engine::Transform> limitContent;
  Engine::Ref<Engine::Transform> pointContent;
  Engine::Ref<Engine::Button> backgroundButton;

  int AddOnBackgroundClick(std::function<void()> handler) override {
    return backgroundClick.Add(std::move(handler));
  }
  void RemoveOnBackgroundClick(int id) override { backgroundClick.Remove(id); }
  void DisplayLabels(const std::vector<ILabelView*>& labels) override;
  void DisplayHorizontalGuideLines(const std::vector<IView*>& lines) override;
  void DisplayVerticalGuideLine(IView* line) override;
  void DisplayGraphData(const std::vector<IView*>& series) override;
  void DisplayLimit(IGraphLimitView* limit) override;
  void DisplayGuideLabels(const std::vector<ILabelView*>& labels) override;
  void DisplayGraphPoint(IGraphPointView* point) override;

 protected:
  void Awake() override;

 private:
  // HeldView::Get() can yield null, so test its result before use, as GraphBarDataView does when
  // it recolours. The guide lines have no member of this kind here.
  std::vector<HeldView<ILabelView>> displayedLabels, displayedGuideLabels;
  std::vector<HeldView<IView>> displayedData;
  HeldView<IGraphLimitView> displayedLimit;
  HeldView<IGraphPointView> displayedPoint;
  ViewEvent backgroundClick;
};

}  // namespace VazDashboard
