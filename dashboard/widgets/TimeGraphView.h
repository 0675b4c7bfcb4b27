#pragma once
// The graph view of the weekly metrics page's study-time and keywords graphs.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard {

class TimeGraphView : public WeeklyGraphView {
  DASHBOARD_PRESENTER_TYPE(TimeGraphPresenter)
};

}  // namespace VazDashboard
