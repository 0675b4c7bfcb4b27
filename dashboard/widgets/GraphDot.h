/*
 * Declares the dot as a presenter that carries the tap action and a view that carries the graphic
 * and the button. The button raises the view's event, the presenter's handler receives it and
 * calls onClicked. Position and colour go the other way and are not stored by the presenter.
 */
#pragma once
// A dot on a graph series at a highlighted value; a tap on it hands the value to the graph to show.
#include <functional>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/Subscription.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
// Forward declarations are enough for the references below; a source file that calls into a button
// or graphic must include its full header.
class Button;
class Graphic;
}  // namespace Engine

namespace VazDashboard {

class IGraphDotView : public virtual IView {
 public:
  virtual int AddOnClicked(std::function<void()> handler) = 0;
  virtual void RemoveOnClicked(int id) = 0;
  virtual void SetColor(Engine::Color color) = 0;
  virtual void SetNormalizedPosition(Engine::Vector2 position) = 0;
};

class GraphDotPresenter : public BasePresenter<IGraphDotView> {
 public:
  explicit GraphDotPresenter(IGraphDotView* view) : BasePresenter(view) {}
  // The handler registered with the view captures this presenter, so it has to be removed before
  // the presenter is gone.
  ~GraphDotPresenter() override { Unsubscribe(); }
  std::function<void()> onClicked;
  // Replaces the previous action; there is one at a time, and null turns taps off.
  void SetOnClicked(std::function<void()> action) { onClicked = std::move(action); }
  void SetNormalizedPosition(Engine::Vector2 position);
  void SetColor(Engine::Color color);
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  void Unsubscribe();
  Subscription clicks;
};

class GraphDotView : public BaseView, public IGraphDotView {
  DASHBOARD_PRESENTER_TYPE(GraphDotPresenter)
 public:
  Engine::Ref<Engine::Graphic> dotGraphic;
  Engine::Ref<Engine::Button> dotButton;
  int AddOnClicked(std::function<void()> handler) override { return clicked.Add(std::move(handler)); }
  void RemoveOnClicked(int id) override { clicked.Remove(id); }
  void SetColor(Engine::Color color) override;
  // The position becomes the view's anchor, so it is given in shares, not pixels: {0.5, 0.5} is
  // the middle.
  void SetNormalizedPosition(Engine::Vector2 position) override { SetAnchor(position); }

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
};

}  // namespace VazDashboard
