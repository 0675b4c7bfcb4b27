#pragma once
// The deliverables info: its presenter and view.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/ClosablePopupPresenter.h"
#include "dashboard/widgets/InformationPopup.h"

namespace VazDashboard {

class IDeliverablesInfoView : public virtual IInformationPopupView {};

class DeliverablesInfoPresenter : public ClosablePopupPresenter<IDeliverablesInfoView> {
 public:
  using ClosablePopupPresenter::ClosablePopupPresenter;
};

class DeliverablesInfoView : public InformationPopupView, public IDeliverablesInfoView {
  DASHBOARD_PRESENTER_TYPE(DeliverablesInfoPresenter)
};

}  // namespace VazDashboard
