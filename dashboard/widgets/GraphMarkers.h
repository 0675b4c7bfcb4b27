/*
 * Each marker is a presenter and a view joined by an interface, so the presenter never touches
 * buttons or texts itself. Data goes down through the setters of the interface. A tap comes back
 * up through a ViewEvent in the view, to which the presenter listens by an id kept in a
 * Subscription. The presenter must drop that id before it dies, since the view is a separate
 * object that can outlast it.
 */
#pragma once
// The pieces a graph places on its plot: the tappable dot of a line point, the label of the
// tapped value, the line of a limit (its tap opens the explanation) and the explanation popup.
#include <functional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/Labels.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Graphic;
class Text;
}  // namespace Engine

namespace VazDashboard {

// A view event without arguments: handlers by id.
class ViewEvent {
 public:
  // The returned id is the only handle for removing this handler later, so the caller must keep
  // it.
  int Add(std::function<void()> handler) { return event.AddListener(std::move(handler)); }
  void Remove(int id) { event.RemoveListener(id); }
  void Raise() { event.Invoke(); }

 private:
  Engine::UIEvent<> event;
};

// A view interface pointer that reads null once the view's object is destroyed.
template <class V>
class HeldView {
 public:
  // V is an interface that need not derive from Object, so the cast crosses over to the object
  // side of the same view. For a null view, or one that is no engine object, the handle is null
  // and Get returns null.
  HeldView(V* view = nullptr) : view(view), handle(dynamic_cast<Engine::Object*>(view)) {}
  // Tests the handle because the raw pointer keeps its old value after the object is destroyed.
  V* Get() const { return handle ? view : nullptr; }

 private:
  V* view;
  Engine::Ref<Engine::Object> handle;
};

// Keeps one subscription to a view event while it is held.
class Subscription {
 public:
  // Calls add only when no id is held, so repeated calls leave one handler. If add returned 0 the
  // first time, a second call does nothing. Ids must not be negative, or they would count as none.
  template <class Add>
  void Subscribe(Add add) {
    if (id < 0) id = add();
  }
  // Clearing the id makes a second call harmless, so hiding and then destroying a presenter
  // removes the handler once.
  template <class Remove>
  void Unsubscribe(Remove remove) {
    if (id >= 0) remove(id);
    id = -1;
  }
  bool Active() const { return id >= 0; }

 private:
  // -1 stands for no subscription; 0 is a valid id.
  int id = -1;
};

// IView is a virtual base so that a view class reaching it by several virtual paths still holds a
// single IView.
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
  // Without this the view's event would keep a handler belonging to a dead presenter.
  ~GraphDotPresenter() override { Unsubscribe(); }
  // May be replaced or cleared while the dot is shown: the press uses the action held at that
  // moment, with no new subscription.
  std::function<void()> onClicked;
  void SetOnClicked(std::function<void()> action) { onClicked = std::move(action); }
  // Takes shares of the parent's size, so {0.25, 0.75} is a quarter across and three quarters up.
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
  void SetNormalizedPosition(Engine::Vector2 position) override { SetAnchor(position); }

 protected:
  void Awake() override;

 private:
  ViewEvent clicked;
};

class IGraphPointView : public virtual IView {
 public:
  virtual void SetNormalizedPosition(Engine::Vector2 position) = 0;
  virtual void SetTextValue(const std::string& text) = 0;
};

class GraphPointPresenter : public BasePresenter<IGraphPointView> {
 public:
  explicit GraphPointPresenter(IGraphPointView* view) : BasePresenter(view) {}
  // x and y are shares of the plot, already scaled by the caller, while value is the raw number
  // that becomes the text.
  void SetPositionAndValue(float x, float y, float value);
};

class GraphPointView : public BaseView, public IGraphPointView {
  DASHBOARD_PRESENTER_TYPE(GraphPointPresenter)
 public:
  Engine::Ref<LabelView> label;
  void SetNormalizedPosition(Engine::Vector2 position) override { SetAnchor(position); }
  void SetTextValue(const std::string& text) override {
    // A view without a label still takes its position and just shows no text.
    if (label) label->SetText(text);
  }

 protected:
};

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

class IGraphInformationView : public virtual IView {
 public:
  virtual int AddOnCloseButton(std::function<void()> handler) = 0;
  virtual void RemoveOnCloseButton(int id) = 0;
  // Takes a whole number although the presenter keeps a float: 40.9 arrives as 40 and -3.7 as -3.
  virtual void SetLimit(int limit) = 0;
};

// The explanation of a limit; closing hides the view (the presenter stays marked visible).
class GraphInformationPresenter : public BasePresenter<IGraphInformationView> {
 public:
  // Only stores the limit; the view gets it when the presenter is shown.
  GraphInformationPresenter(IGraphInformationView* view, float limit) : BasePresenter(view), limit(limit) {}
  ~GraphInformationPresenter() override { Unsubscribe(); }
  float Limit() const { return limit; }
  // A value equal to the stored one does not reach the view again.
  void SetLimit(float value);
  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;

 private:
  void Unsubscribe();
  float limit;
  Subscription closes;
};

class GraphInformationView : public BaseView, public IGraphInformationView {
  DASHBOARD_PRESENTER_TYPE(GraphInformationPresenter)
 public:
  // Text keys of formats with one placeholder {0}.
  std::string titleFormat, textFormat;
  Engine::Ref<Engine::Button> closeButton1;
  Engine::Ref<Engine::Button> closeButton2;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> descriptionText;
  int AddOnCloseButton(std::function<void()> handler) override { return closed.Add(std::move(handler)); }
  void RemoveOnCloseButton(int id) override { closed.Remove(id); }
  void SetLimit(int limit) override;

 protected:
  void Awake() override;

 private:
  ViewEvent closed;
};

}  // namespace VazDashboard
