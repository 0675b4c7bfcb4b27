#pragma once
// The weekly graph presenters by name, for holders that do not need the graph itself.

namespace VazDashboard::Model::DailyMetrics {
struct DailyMetricsWeeklyModel;
}
namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {
class SpeechAnalysisDailyMetricsWeeklyModel;
}

namespace VazDashboard {

// Study time and keywords met (weekly metrics page); sentences spoken and speech accuracy (speech
// progress tab). Each has its own view.
class TimeGraphPresenter;
class KeywordGraphPresenter;
class SpeechCountGraphPresenter;
class AccuracyGraphPresenter;

}  // namespace VazDashboard
