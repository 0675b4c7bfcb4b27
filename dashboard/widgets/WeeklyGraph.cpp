#include "dashboard/widgets/WeeklyGraph.h"

#include "dashboard/data/dailymetrics/DailyMetricsReportMapper.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportMapper.h"
#include "dashboard/widgets/WeeklyGraphMember.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"

namespace VazDashboard {

template <class Week>
WeeklyGraphPresenter<Week>::WeeklyGraphPresenter(
    IWeeklyGraphView* view, std::shared_ptr<GraphPresenter> graph, WeekLive currentWeekReport,
    WeekLive previousWeekReport, std::vector<std::string> dayLabels, std::vector<std::string> levelLabels,
    std::shared_ptr<Configuration::IProgramConfigRegistry> registry, Engine::DayOfWeek weekStartDay,
    WeeklyGraphMember<Week> member)
    : BasePresenter(view),
      graph(std::move(graph)),
      currentWeekReport(std::move(currentWeekReport)),
      previousWeekReport(std::move(previousWeekReport)),
      dayLabels(std::move(dayLabels)),
      levelLabels(std::move(levelLabels)),
      programConfigRegistry(std::move(registry)),
      weekStartDay(weekStartDay),
      member(std::move(member)) {
  if (view && this->graph) view->DisplayGraph(this->graph->View());
}

template <class Week>
void WeeklyGraphPresenter<Week>::PresentByDay() {
  PresentWeeklyTimeReport(CurrentWeek());
}

template <class Week>
void WeeklyGraphPresenter<Week>::PresentWeeklyTimeReport(const std::shared_ptr<Week>& week) {
  isPresentingByDay = true;
  if (!graph) return;
  const auto today = Engine::DateTime::Today();
  std::optional<int> selected;
  if (week && week->From <= today && today < week->Until)
    selected = (static_cast<int>(today.GetDayOfWeek()) - static_cast<int>(weekStartDay) + 7) % 7;
  graph->PresentLabels(dayLabels, selected);
  GraphDataModel model;
  if (week && member.byDay)
    model = member.byDay(*week, today, static_cast<int>(dayLabels.size()), weekStartDay);
  graph->PresentGraphData({model});
}

template <class Week>
void WeeklyGraphPresenter<Week>::PresentByLevel() {
  isPresentingByDay = false;
  if (!graph) return;
  graph->PresentLabels(levelLabels);
  GraphDataModel model;
  auto week = CurrentWeek();
  if (week && member.byLevel && programConfigRegistry)
    model = member.byLevel(*week, static_cast<int>(levelLabels.size()), *programConfigRegistry);
  graph->PresentGraphData({model});
}

template <class Week>
void WeeklyGraphPresenter<Week>::OnWeekChanged(const std::shared_ptr<Week>&) {
  if (member.presentsOnShow || isPresentingByDay)
    PresentByDay();
  else
    PresentByLevel();
}

template <class Week>
void WeeklyGraphPresenter<Week>::Show() {
  if (IsVisible()) return;
  BasePresenter::Show();
  if (member.presentsOnShow) PresentByDay();
  if (!subscribed) {
    for (const auto& live : {currentWeekReport, previousWeekReport})
      if (live) live->ValueChanged().Subscribe({this, &WeeklyGraphPresenter::OnWeekChanged});
    if (graph) graphClickId = graph->AddBackgroundOnClick([this] { backgroundOnClick.Raise(); });
    subscribed = true;
  }
  if (graph) graph->Show();
}

template <class Week>
void WeeklyGraphPresenter<Week>::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
  if (graph) graph->Hide();
}

template <class Week>
void WeeklyGraphPresenter<Week>::Unsubscribe() {
  if (!subscribed) return;
  for (const auto& live : {currentWeekReport, previousWeekReport})
    if (live) live->ValueChanged().Unsubscribe({this, &WeeklyGraphPresenter::OnWeekChanged});
  if (graph) graph->RemoveBackgroundOnClick(graphClickId);
  subscribed = false;
}

template class WeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel>;

template class WeeklyGraphPresenter<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>;

TimeGraphPresenter::TimeGraphPresenter(ITimeGraphView* view, std::shared_ptr<GraphPresenter> graph,
                                       DailyWeekLive currentWeekReport, std::vector<std::string> dayLabels,
                                       std::vector<std::string> levelLabels,
                                       std::shared_ptr<Configuration::IProgramConfigRegistry> registry,
                                       Engine::DayOfWeek weekStartDay)
    : NamedWeeklyGraphPresenter(view, std::move(graph), std::move(currentWeekReport), nullptr,
                                std::move(dayLabels), std::move(levelLabels), std::move(registry),
                                weekStartDay, TimeGraphMember()) {}

KeywordGraphPresenter::KeywordGraphPresenter(IKeywordGraphView* view, std::shared_ptr<GraphPresenter> graph,
                                             DailyWeekLive currentWeekReport,
                                             std::vector<std::string> dayLabels,
                                             std::vector<std::string> levelLabels,
                                             std::shared_ptr<Configuration::IProgramConfigRegistry> registry,
                                             Engine::DayOfWeek weekStartDay)
    : NamedWeeklyGraphPresenter(view, std::move(graph), std::move(currentWeekReport), nullptr,
                                std::move(dayLabels), std::move(levelLabels), std::move(registry),
                                weekStartDay, KeywordGraphMember()) {}

SpeechCountGraphPresenter::SpeechCountGraphPresenter(
    ISpeechCountGraphView* view, std::shared_ptr<GraphPresenter> graph, SpeechWeekLive currentWeekReport,
    SpeechWeekLive previousWeekReport, std::vector<std::string> labels, Engine::DayOfWeek weekStartDay)
    : NamedWeeklyGraphPresenter(view, std::move(graph), std::move(currentWeekReport),
                                std::move(previousWeekReport), std::move(labels), std::vector<std::string>{},
                                nullptr, weekStartDay, SpeechCountGraphMember()) {}

AccuracyGraphPresenter::AccuracyGraphPresenter(
    IAccuracyGraphView* view, std::shared_ptr<GraphPresenter> graph, SpeechWeekLive currentWeekReport,
    SpeechWeekLive previousWeekReport, std::vector<std::string> labels, Engine::DayOfWeek weekStartDay)
    : NamedWeeklyGraphPresenter(view, std::move(graph), std::move(currentWeekReport),
                                std::move(previousWeekReport), std::move(labels), std::vector<std::string>{},
                                nullptr, weekStartDay, AccuracyGraphMember()) {}

void WeeklyGraphView::DisplayGraph(IView* graph) {
  if (auto* old = displayedGraph.Get()) old->Hide();
  displayedGraph = HeldView<IView>(graph);
  if (!graph) return;
  if (graphContent) graph->SetParent(graphContent);
  graph->Show();
}

}  // namespace VazDashboard
