#pragma once
// The weekly graph presenters by name, for holders that do not need the graph itself.

namespace VazDashboard::Model::DailyMetrics {
struct DailyMetricsWeeklyModel;
}
namespace VazDashboard::Model::SpeechAnalysisDailyMetrics {
class SpeechAnalysisDailyMetricsWeeklyModel;
}

namespace VazDashboard {

template <class Week>
struct WeeklyGraphMember;
template <class Week>
class WeeklyGraphPresenter;

using TimeGraphPresenter = WeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel>;
using SpeechGraphPresenter = WeeklyGraphPresenter<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>;
// The four weekly graphs differ only in their member row.
using KeywordGraphPresenter = TimeGraphPresenter;
using SpeechCountGraphPresenter = SpeechGraphPresenter;
using AccuracyGraphPresenter = SpeechGraphPresenter;

}  // namespace VazDashboard
