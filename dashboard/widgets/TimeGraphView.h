#pragma once
// The graph views of the weekly metrics page's study-time and keywords graphs.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/WeeklyGraph.h"

namespace VazDashboard {

class TimeGraphView : public WeeklyGraphView, public ITimeGraphView {
  DASHBOARD_PRESENTER_TYPE(TimeGraphPresenter)
};

class KeywordGraphView : public WeeklyGraphView, public IKeywordGraphView {
  DASHBOARD_PRESENTER_TYPE(KeywordGraphPresenter)
};

}  // namespace VazDashboard
