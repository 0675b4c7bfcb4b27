#pragma once
// The value label of a graph: shows the value of the bar or dot the parent tapped, at its place.
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/Label.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Object.h"

namespace VazDashboard {

class IGraphPointView : public virtual IView {
 public:
  virtual void SetNormalizedPosition(Engine::Vector2 position) = 0;
  virtual void SetTextValue(const std::string& text) = 0;
};

class GraphPointPresenter : public BasePresenter<IGraphPointView> {
 public:
  explicit GraphPointPresenter(IGraphPointView* view) : BasePresenter(view) {}
  void SetPositionAndValue(float x, float y, float value);
};

class GraphPointView : public BaseView, public IGraphPointView {
  DASHBOARD_PRESENTER_TYPE(GraphPointPresenter)
 public:
  Engine::Ref<LabelView> label;
  void SetNormalizedPosition(Engine::Vector2 position) override { SetAnchor(position); }
  void SetTextValue(const std::string& text) override {
    if (label) label->SetText(text);
  }

 protected:
};

}  // namespace VazDashboard
