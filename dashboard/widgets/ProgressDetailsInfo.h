#pragma once
// An information popup for the progress details, closed by either of its buttons.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/ClosablePopupPresenter.h"
#include "dashboard/widgets/InformationPopup.h"

namespace VazDashboard {

class IProgressDetailsInfoView : public virtual IInformationPopupView {};

class ProgressDetailsInfoPresenter : public ClosablePopupPresenter<IProgressDetailsInfoView> {
 public:
  using ClosablePopupPresenter::ClosablePopupPresenter;
};

class ProgressDetailsInfoView : public InformationPopupView, public IProgressDetailsInfoView {
  DASHBOARD_PRESENTER_TYPE(ProgressDetailsInfoPresenter)
};

}  // namespace VazDashboard
