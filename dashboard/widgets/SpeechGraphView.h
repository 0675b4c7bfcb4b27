#pragma once
// The graph view of the speech progress tab's sentence-count and accuracy graphs.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/WeeklyGraph.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard {

class SpeechGraphView : public WeeklyGraphView {
  DASHBOARD_PRESENTER_TYPE(SpeechGraphPresenter)
};

}  // namespace VazDashboard
