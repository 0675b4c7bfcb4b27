#pragma once
// The busy indicator: shown over the dashboard while a page's task runs, hidden when it ends.
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"

namespace VazDashboard {

class IActivityIndicatorView : public virtual IView {};

class ActivityIndicatorPresenter : public BasePresenter<IActivityIndicatorView> {
 public:
  using BasePresenter::BasePresenter;
};

class ActivityIndicatorView : public BaseView, public IActivityIndicatorView {
  DASHBOARD_PRESENTER_TYPE(ActivityIndicatorPresenter)
};

}  // namespace VazDashboard
