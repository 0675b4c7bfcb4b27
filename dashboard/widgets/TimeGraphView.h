#pragma once
// The time graph view.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard {

class TimeGraphView : public WeeklyGraphView {
  DASHBOARD_PRESENTER_TYPE(TimeGraphPresenter)
};

}  // namespace VazDashboard
