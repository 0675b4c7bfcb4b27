#pragma once
// A graph series of vertical bars, one per data point, centred in its column and growing
// smoothly to the point's share of the graph's range; a tap on a bar reports its top and value.
#include <functional>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/Subscription.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Graphic.h"

namespace VazDashboard {

// The centre of a column, in shares of the plot's width.
float CalculateBarAnchorPoint(int column, int columnCount);

class IGraphBarView : public virtual IView {
 public:
  virtual int AddOnBarClicked(std::function<void()> handler) = 0;
  virtual void RemoveOnBarClicked(int id) = 0;
  virtual void SetHorizontalOffset(float share) = 0;
  virtual void SetBackgroundColor(Engine::Color color) = 0;
  virtual void SetFillColor(Engine::Color color) = 0;
  virtual void SetFillPercentage(float share) = 0;
};

class GraphBarPresenter : public BasePresenter<IGraphBarView> {
 public:
  explicit GraphBarPresenter(IGraphBarView* view) : BasePresenter(view) {}
  ~GraphBarPresenter() override { Unsubscribe(); }
  void SetAnchorX(float x);
  void SetHorizontalOffset(float share);
  void SetFillPercentage(float share);
  void SetOnClicked(std::function<void()> action) { onBarClicked = std::move(action); }
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override {
    clicks.Unsubscribe([](int) {});
  }

 private:
  void Unsubscribe();
  std::function<void()> onBarClicked;
  Subscription clicks;
};

// Its bar rectangle is scaled in y towards the fill share at `interpolationSpeed` shares per second.
class GraphBarView : public BaseView, public IGraphBarView {
  DASHBOARD_PRESENTER_TYPE(GraphBarPresenter)
 public:
  Engine::Ref<Engine::Button> graphButton;
  Engine::Ref<Engine::Graphic> backgroundGraphic;
  Engine::Ref<Engine::Graphic> foregroundGraphic;
  Engine::Ref<Engine::Transform> barTransform;
  float interpolationSpeed = 1;
  float currentFillPercentage = 0, desiredFillPercentage = 0;

  int AddOnBarClicked(std::function<void()> handler) override { return clicked.Add(std::move(handler)); }
  void RemoveOnBarClicked(int id) override { clicked.Remove(id); }
  void SetHorizontalOffset(float share) override;
  void SetBackgroundColor(Engine::Color color) override;
  void SetFillColor(Engine::Color color) override;
  void SetFillPercentage(float share) override { desiredFillPercentage = share; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  ViewEvent clicked;
};

}  // namespace VazDashboard
