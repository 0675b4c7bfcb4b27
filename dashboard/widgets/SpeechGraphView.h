#pragma once
// The graph views of the speech progress tab's sentence-count and accuracy graphs.
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/widgets/WeeklyGraph.h"

namespace VazDashboard {

class SpeechCountGraphView : public WeeklyGraphView, public ISpeechCountGraphView {
  DASHBOARD_PRESENTER_TYPE(SpeechCountGraphPresenter)
};

class AccuracyGraphView : public WeeklyGraphView, public IAccuracyGraphView {
  DASHBOARD_PRESENTER_TYPE(AccuracyGraphPresenter)
};

}  // namespace VazDashboard
