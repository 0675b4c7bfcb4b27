#pragma once
// Views that stand in for the dashboard's screens until each is drawn: the view's object carries
// a text with the name of its presenter class (set in the template). Toggle-like views raise
// `Clicked` when the button on their object is tapped.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPresenter.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

// The transform of a view's object; null for none.
Engine::Transform* TransformOf(IView* view);
// Places a part's view under a parent view's object.
void PlaceUnder(const std::shared_ptr<IPresenter>& part, IView* parent);

class IClickableView : public virtual IView {
 public:
  virtual int AddClicked(std::function<void()> handler) = 0;
  virtual void RemoveClicked(int id) = 0;
};

class PlaceholderView : public BaseView {};

// Forwards the taps of the button on its object once it is awake.
class ClickablePlaceholderView : public PlaceholderView, public virtual IClickableView {
 public:
  int AddClicked(std::function<void()> handler) override { return clicked.AddListener(std::move(handler)); }
  void RemoveClicked(int id) override { clicked.RemoveListener(id); }

 protected:
  void Awake() override;

 private:
  Engine::UIEvent<> clicked;
};

// A placeholder view class of a presenter and its view interface.
#define DASHBOARD_PLACEHOLDER_VIEW(Presenter, View, Interface) \
  class View : public PlaceholderView, public Interface {      \
    DASHBOARD_PRESENTER_TYPE(Presenter)                        \
  };

}  // namespace VazDashboard
