#pragma once
// The view of an empty list row: nothing of its own.
#include "dashboard/analysis/reading/ItemSpacerPresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/PresenterTypeAttribute.h"

namespace VazDashboard {

class ItemSpacerView : public BaseView {
  DASHBOARD_PRESENTER_TYPE(ItemSpacerPresenter)
};

}  // namespace VazDashboard
