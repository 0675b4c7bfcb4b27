#pragma once
// The dashboard's chart: bar or line series on one scale from 0 rounded to a step, with guide
// lines, value and column labels, a selected-column line, a limit marker and a tapped-value
// marker. Also the guide line piece and a graphic that passes its colour on to others.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/GraphDataModel.h"
#include "dashboard/widgets/GraphMarkers.h"
#include "dashboard/widgets/Labels.h"
#include "platform/input/UIEvent.h"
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

// The value-click event of a series.
class ValueClickedEvent {
 public:
  int Add(IGraphDataPresenter::ValueClicked handler) { return event.AddListener(std::move(handler)); }
  void Remove(int id) { event.RemoveListener(id); }
  void Raise(PlotPoint position, float value) { event.Invoke(position, value); }

 private:
  Engine::UIEvent<PlotPoint, float> event;
};

class GuideLinePresenter : public BasePresenter<IView> {
 public:
  explicit GuideLinePresenter(IView* view) : BasePresenter(view) {}
  void SetAnchorX(float x) {
    if (auto* view = TypedView()) view->SetAnchorX(x);
  }
  void SetAnchorY(float y) {
    if (auto* view = TypedView()) view->SetAnchorY(y);
  }
};

class GuideLineView : public BaseView {
  DASHBOARD_PRESENTER_TYPE(GuideLinePresenter)
};

// Applies its colour, material and fades to its graphics as well; draws nothing itself.
class GraphicCollection : public Engine::Graphic {
 public:
  std::vector<Engine::Ref<Engine::Graphic>> graphics;
  void SetColor(Engine::Color c) override;
  void SetMaterial(std::shared_ptr<Engine::Material> m) override;
  void CrossFadeColor(Engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                      bool useRGB) override;
  using Engine::Graphic::CrossFadeColor;
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) override;

 protected:
  void OnPopulateMesh(Engine::VertexHelper& vh) override { vh.Clear(); }
};

class IGraphView : public virtual IView {
 public:
  virtual int AddOnBackgroundClick(std::function<void()> handler) = 0;
  virtual void RemoveOnBackgroundClick(int id) = 0;
  virtual void DisplayLabels(const std::vector<ILabelView*>& labels) = 0;
  virtual void DisplayHorizontalGuideLines(const std::vector<IView*>& lines) = 0;
  virtual void DisplayVerticalGuideLine(IView* line) = 0;
  virtual void DisplayGraphData(const std::vector<IView*>& series) = 0;
  virtual void DisplayLimit(IGraphLimitView* limit) = 0;
  virtual void DisplayGuideLabels(const std::vector<ILabelView*>& labels) = 0;
  virtual void DisplayGraphPoint(IGraphPointView* point) = 0;
};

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

  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  // One model per series; models beyond the series are ignored, series beyond the models hidden.
  void PresentGraphData(const std::vector<GraphDataModel>& models);
  // One column label per text; the selected column also gets the vertical guide line.
  void PresentLabels(const std::vector<std::string>& texts, std::optional<int> selectedIndex = std::nullopt);

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

  float DataMax() const;
  float RoundedDataMax() const;
  float GraphMax() const;
  // The bottom, middle and top value labels.
  std::array<float, 3> CalculateRoundedGraphValues() const;
  static float RoundUpDataValue(float value, int roundTo);
  static float RoundDataValue(float value, int roundTo);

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
  void OnValueClicked(PlotPoint position, float value);
  void OnBackgroundClick();
  void UnsubscribeSeries();

  std::vector<GraphDataModel> graphData;
  std::vector<std::shared_ptr<IGraphDataPresenter>> dataPresenters;
  std::vector<int> seriesSubscriptions;
  std::shared_ptr<IPool<GuideLinePresenter>> horizontalGuideLinePool;
  std::shared_ptr<IPool<LabelPresenter>> horizontalLabelPool, verticalLabelPool;
  std::shared_ptr<GuideLinePresenter> verticalGuideLinePresenter;
  std::shared_ptr<GraphLimitPresenter> limitPresenter;
  std::shared_ptr<GraphPointPresenter> pointPresenter;
  float graphMinDataMax, graphMaxMultiplier;
  int graphRoundTo;
  std::vector<std::shared_ptr<GuideLinePresenter>> horizontalGuideLines;
  std::vector<std::shared_ptr<LabelPresenter>> horizontalLabels, verticalLabels;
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
  std::vector<HeldView<ILabelView>> displayedLabels, displayedGuideLabels;
  std::vector<HeldView<IView>> displayedData;
  HeldView<IGraphLimitView> displayedLimit;
  HeldView<IGraphPointView> displayedPoint;
  ViewEvent backgroundClick;
};

}  // namespace VazDashboard
