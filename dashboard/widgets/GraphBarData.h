/*
 * Declares the bar series as a presenter that owns the link between values and bars, and a view
 * that places and colours them. GraphDataModel values enter through PresentData and leave as a
 * list of bar views for PlaceBars. Taps return from the bars through valueClicked to whoever
 * registered. Bars are on loan from a pool and stay with the series between models, so their
 * number follows the latest model.
 */
#pragma once
// A graph's bar series: one bar per value of the model, each reporting a tap on it.
#include <memory>
#include <vector>

#include "dashboard/widgets/GraphBar.h"
#include "dashboard/widgets/HeldView.h"
#include "dashboard/widgets/IGraphData.h"
#include "dashboard/widgets/ValueClickedEvent.h"

namespace VazDashboard {

// Adds bars to what a series view offers in general; highlight dots and colour belong to the
// common interface.
class IGraphBarDataView : public virtual IGraphDataView {
 public:
  virtual void PlaceBars(const std::vector<IGraphBarView*>& bars) = 0;
};

// Also an IGraphDataPresenter, which lets GraphPresenter hold it in its list of series without
// knowing that it draws bars.
class GraphBarDataPresenter : public BasePresenter<IGraphBarDataView>, public IGraphDataPresenter {
 public:
  GraphBarDataPresenter(IGraphBarDataView* view, std::shared_ptr<IPool<GraphBarPresenter>> barPresenterPool)
      : BasePresenter(view), barPresenterPool(std::move(barPresenterPool)) {}
  int AddOnValueClicked(ValueClicked handler) override { return valueClicked.Add(std::move(handler)); }
  void RemoveOnValueClicked(int id) override { valueClicked.Remove(id); }
  void PresentData(float min, float max, const GraphDataModel& model) override;
  void SetColor(Engine::Color color) override;
  // Shifts every bar by a share of its own width.
  void SetHorizontalBarOffset(float share);
  void Show() override;
  void Hide() override;
  const std::vector<std::shared_ptr<GraphBarPresenter>>& Bars() const { return barPresenters; }

 private:
  std::shared_ptr<IPool<GraphBarPresenter>> barPresenterPool;
  // Index k stands for value k of the model last presented; PresentData relies on this when it
  // reuses bars.
  std::vector<std::shared_ptr<GraphBarPresenter>> barPresenters;
  ValueClickedEvent valueClicked;
  float barOffsetPercentage = 0;
};

class GraphBarDataView : public BaseView, public IGraphBarDataView {
  DASHBOARD_PRESENTER_TYPE(GraphBarDataPresenter)
 public:
  Engine::Ref<Engine::Transform> content;
  Engine::Ref<Engine::Transform> dotsContent;
  // Writing this field directly changes nothing on display until the next recolouring; SetColor
  // stores the colour and applies it at once.
  Engine::Color color = Engine::Color::white();

  Engine::Color Color() const override { return color; }
  void SetColor(Engine::Color value) override;
  void PlaceBars(const std::vector<IGraphBarView*>& bars) override;
  void SetHighlightPoints(const std::vector<IGraphDotView*>& dots) override;

 protected:
 private:
  void Recolour();
  // Kept after placing so that a later SetColor can reach the views again.
  std::vector<HeldView<IGraphBarView>> displayedBars;
  std::vector<HeldView<IGraphDotView>> displayedDots;
};

}  // namespace VazDashboard
