#pragma once
// The popup that explains a weekly graph's limit line: the daily screen-time limit or the
// recommended number of keywords.
#include <functional>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/Subscription.h"
#include "dashboard/widgets/ViewEvent.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace VazDashboard {

class IGraphInformationView : public virtual IView {
 public:
  virtual int AddOnCloseButton(std::function<void()> handler) = 0;
  virtual void RemoveOnCloseButton(int id) = 0;
  virtual void SetLimit(int limit) = 0;
};

// The explanation of a limit; closing hides the view (the presenter stays marked visible).
class GraphInformationPresenter : public BasePresenter<IGraphInformationView> {
 public:
  GraphInformationPresenter(IGraphInformationView* view, float limit) : BasePresenter(view), limit(limit) {}
  ~GraphInformationPresenter() override { Unsubscribe(); }
  float Limit() const { return limit; }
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
