#pragma once
// The limit line of a weekly graph (the daily screen-time limit, the recommended keyword count);
// a tap on it opens the limit's explanation.
#include <functional>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/Subscription.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
}

namespace VazDashboard {

class IGraphLimitView : public virtual IView {
 public:
  virtual int AddOnLimitClick(std::function<void()> handler) = 0;
  virtual void RemoveOnLimitClick(int id) = 0;
};

class GraphLimitPresenter : public BasePresenter<IGraphLimitView> {
 public:
  GraphLimitPresenter(IGraphLimitView* view, float limit, std::function<void()> navigateToLimitDescription)
      : BasePresenter(view),
        limit(limit),
        navigateToLimitDescription(std::move(navigateToLimitDescription)) {}
  ~GraphLimitPresenter() override { Unsubscribe(); }
  float Limit() const { return limit; }
  // Places the line at the limit's height in a plot from min to max.
  void SetGraphDataRange(float min, float max);
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  void Unsubscribe();
  float limit;
  std::function<void()> navigateToLimitDescription;
  Subscription clicks;
};

class GraphLimitView : public BaseView, public IGraphLimitView {
  DASHBOARD_PRESENTER_TYPE(GraphLimitPresenter)
 public:
  Engine::Ref<Engine::Button> limitButton;
  int AddOnLimitClick(std::function<void()> handler) override { return clicked.Add(std::move(handler)); }
  void RemoveOnLimitClick(int id) override { clicked.Remove(id); }

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
};

}  // namespace VazDashboard
