/*
 * Presents one week of daily or speech metrics on a shared kind of bar graph. Each constructor
 * hands its graph to the view, Show links the week's live data to a callback that presents again,
 * and Hide takes that link down. The time and keyword graphs remember a mode, by day or by level,
 * which the callback reads; the two speech graphs have days only and present at once in Show. The
 * presenters differ mainly in the mapper function they pass to PresentWeekByDay or
 * PresentWeekByLevel.
 */
#include "dashboard/widgets/WeeklyGraph.h"

#include "dashboard/data/dailymetrics/DailyMetricsReportMapper.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsReportMapper.h"

namespace VazDashboard {

namespace {

using DailyMapper = Mappers::DailyMetricsReportMapper;
using SpeechMapper = Mappers::SpeechAnalysisDailyMetricsReportMapper;

// Either side may be null, in which case the view simply gets no graph.
template <class View>
void DisplayOn(View* view, const std::shared_ptr<GraphPresenter>& graph) {
  if (view && graph) view->DisplayGraph(graph->View());
}

// A missing live-data handle reads as a null week, so callers handle one empty case instead of
// two. The trailing return type takes whatever pointer type Value gives, which must be
// constructible from nullptr.
template <class Live>
auto ValueOf(const Live& live) -> decltype(live->Value()) {
  return live ? live->Value() : nullptr;
}

}  // namespace

TimeGraphPresenter::TimeGraphPresenter(ITimeGraphView* view, std::shared_ptr<GraphPresenter> graph,
                                       DailyWeekLive currentWeekReport, std::vector<std::string> dayLabels,
                                       std::vector<std::string> levelLabels,
                                       std::shared_ptr<Configuration::IProgramConfigRegistry> registry,
                                       Engine::DayOfWeek weekStartDay)
    : BasePresenter(view),
      graph(std::move(graph)),
      dayLabels(std::move(dayLabels)),
      levelLabels(std::move(levelLabels)),
      programConfigRegistry(std::move(registry)),
      weekStartDay(weekStartDay),
      currentWeekReport(std::move(currentWeekReport)) {
  // Has to read the member through this: the parameter of the same name was moved from in the
  // initializer list and is now null, so DisplayOn would skip it.
  DisplayOn(view, this->graph);
}

std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel> TimeGraphPresenter::CurrentWeek() const {
  return ValueOf(currentWeekReport);
}

// Records the mode before drawing, so a later week change redraws by day. It does not check
// visibility, so the page may call it before Show.
void TimeGraphPresenter::PresentByDay() {
  isPresentingByDay = true;
  PresentWeekByDay(graph.get(), dayLabels, CurrentWeek(), weekStartDay, &DailyMapper::ToGraphDataForTime);
}

// Bars stand for program levels here, so the registry is passed in place of the week's start day.
void TimeGraphPresenter::PresentByLevel() {
  isPresentingByDay = false;
  PresentWeekByLevel(graph.get(), levelLabels, CurrentWeek(), programConfigRegistry.get(),
                     &DailyMapper::ToGraphDataByLevelForTime);
}

// The page chooses the mode; a week change presents again in the mode chosen.
void TimeGraphPresenter::Show() {
  // A second Show without a Hide between would otherwise link the same callback again.
  if (IsVisible()) return;
  BasePresenter::Show();
  // The callback reads the mode when it runs, not when it is linked, so switching modes needs no
  // new link. If the page has chosen none, the flag is still false and the week is presented by
  // level. The callback holds a bare this, so the link must not outlive the presenter; Hide and
  // OnViewDestroyed both remove it.
  links.Link(
      {currentWeekReport}, graph, [this] { isPresentingByDay ? PresentByDay() : PresentByLevel(); },
      backgroundOnClick);
}

void TimeGraphPresenter::Hide() {
  BasePresenter::Hide();
  links.UnlinkAndHide(graph);
}

KeywordGraphPresenter::KeywordGraphPresenter(IKeywordGraphView* view, std::shared_ptr<GraphPresenter> graph,
                                             DailyWeekLive currentWeek, std::vector<std::string> days,
                                             std::vector<std::string> levels,
                                             std::shared_ptr<Configuration::IProgramConfigRegistry> registry,
                                             Engine::DayOfWeek startDay)
    : BasePresenter(view),
      graph(std::move(graph)),
      dayLabels(std::move(days)),
      levelLabels(std::move(levels)),
      programConfigRegistry(std::move(registry)),
      weekStartDay(startDay),
      currentWeekReport(std::move(currentWeek)) {
  // The graph parameter is empty by now, so the member is passed.
  DisplayOn(view, this->graph);
}

std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel> KeywordGraphPresenter::CurrentWeek() const {
  return ValueOf(currentWeekReport);
}

// Works as in the time graph, with the keyword mapper; the mode flag belongs to this presenter, so
// the two graphs can be in different modes.
void KeywordGraphPresenter::PresentByDay() {
  isPresentingByDay = true;
  PresentWeekByDay(graph.get(), dayLabels, CurrentWeek(), weekStartDay, &DailyMapper::ToGraphDataForKeywords);
}

void KeywordGraphPresenter::PresentByLevel() {
  isPresentingByDay = false;
  PresentWeekByLevel(graph.get(), levelLabels, CurrentWeek(), programConfigRegistry.get(),
                     &DailyMapper::ToGraphDataByLevelForKeywords);
}

void KeywordGraphPresenter::Show() {
  if (IsVisible()) return;
  BasePresenter::Show();
  // Show only links here and leaves the choice of PresentByDay or PresentByLevel to the page,
  // unlike the speech graphs below.
  links.Link(
      {currentWeekReport}, graph, [this] { isPresentingByDay ? PresentByDay() : PresentByLevel(); },
      backgroundOnClick);
}

void KeywordGraphPresenter::Hide() {
  BasePresenter::Hide();
  links.UnlinkAndHide(graph);
}

SpeechCountGraphPresenter::SpeechCountGraphPresenter(
    ISpeechCountGraphView* view, std::shared_ptr<GraphPresenter> graph, SpeechWeekLive currentWeekReport,
    SpeechWeekLive previousWeekReport, std::vector<std::string> labels, Engine::DayOfWeek weekStartDay)
    : BasePresenter(view),
      graph(std::move(graph)),
      labels(std::move(labels)),
      currentWeekReport(std::move(currentWeekReport)),
      previousWeekReport(std::move(previousWeekReport)),
      weekStartDay(weekStartDay) {
  DisplayOn(view, this->graph);
}

std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
SpeechCountGraphPresenter::CurrentWeek() const {
  return ValueOf(currentWeekReport);
}

// Draws the week it is given, which need not be the current one; the next change of either linked
// week puts the current week back.
void SpeechCountGraphPresenter::PresentWeeklyTimeReport(
    const std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>& week) {
  PresentWeekByDay(graph.get(), labels, week, weekStartDay, &SpeechMapper::ToGraphDataForSpeechCount);
}

// Either week's change presents the current week again.
void SpeechCountGraphPresenter::Show() {
  if (IsVisible()) return;
  BasePresenter::Show();
  // Presents before linking, so the graph is given the current week without waiting for a change.
  PresentWeeklyTimeReport(CurrentWeek());
  // The previous week serves only as a trigger: when it changes, the callback still reads and
  // draws the current week.
  links.Link(
      {currentWeekReport, previousWeekReport}, graph, [this] { PresentWeeklyTimeReport(CurrentWeek()); },
      backgroundOnClick);
}

void SpeechCountGraphPresenter::Hide() {
  BasePresenter::Hide();
  links.UnlinkAndHide(graph);
}

AccuracyGraphPresenter::AccuracyGraphPresenter(IAccuracyGraphView* view,
                                               std::shared_ptr<GraphPresenter> graph, SpeechWeekLive current,
                                               SpeechWeekLive previous, std::vector<std::string> dayLabels,
                                               Engine::DayOfWeek startDay)
    : BasePresenter(view),
      graph(std::move(graph)),
      labels(std::move(dayLabels)),
      currentWeekReport(std::move(current)),
      previousWeekReport(std::move(previous)),
      weekStartDay(startDay) {
  DisplayOn(view, this->graph);
}

std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
AccuracyGraphPresenter::CurrentWeek() const {
  return ValueOf(currentWeekReport);
}

// Differs from the sentence-count graph only in the mapper, which supplies accuracy per day.
void AccuracyGraphPresenter::PresentWeeklyTimeReport(
    const std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>& week) {
  PresentWeekByDay(graph.get(), labels, week, weekStartDay, &SpeechMapper::ToGraphDataForAccuracy);
}

void AccuracyGraphPresenter::Show() {
  if (IsVisible()) return;
  BasePresenter::Show();
  PresentWeeklyTimeReport(CurrentWeek());
  // Keep both weeks in this list: dropping one would stop its changes from redrawing the graph.
  links.Link(
      {currentWeekReport, previousWeekReport}, graph, [this] { PresentWeeklyTimeReport(CurrentWeek()); },
      backgroundOnClick);
}

// Runs without a visibility check, so the link is removed even if the presenter is already hidden.
void AccuracyGraphPresenter::Hide() {
  BasePresenter::Hide();
  links.UnlinkAndHide(graph);
}

}  // namespace VazDashboard
