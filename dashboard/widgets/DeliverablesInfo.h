#pragma once
// The information popup of the reading analysis page, opened by its info button and closed by
// either of its own buttons.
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
