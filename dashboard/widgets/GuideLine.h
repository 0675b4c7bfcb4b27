#pragma once
// One guide line of a graph, placed across it at a value or at the selected day.
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/core/PresenterTypeAttribute.h"

namespace VazDashboard {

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

}  // namespace VazDashboard
