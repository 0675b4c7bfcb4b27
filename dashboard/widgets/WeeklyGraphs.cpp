/*
 * Turns weeks into bar graphs and single totals into tiles. A graph presenter reads the current
 * week, sets the labels, lets the member's mapper make a GraphDataModel and hands it to the graph;
 * while it is shown, a week change runs the same path again. A tile presenter sends each live
 * value through a setter that stops when nothing has changed and otherwise calls the view, which
 * writes to its labels and switches its objects. Live-value subscriptions are identified by object
 * and method, so they must be removed with the same pair that made them.
 */
#include "dashboard/widgets/WeeklyGraphs.h"

#include <cmath>

#include "dashboard/data/DailyMetricsReportMapper.h"
#include "dashboard/data/SpeechAnalysisDailyMetricsReportMapper.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

using Localization::Localization;

namespace {
// Scales channels of 0 to 255 to the range 0 to 1, fully opaque. Dividing by a float matters, as
// whole-number division would give 0 for everything below 255: 201 becomes about 0.79.
constexpr Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }
}  // namespace

// With false for presentsOnShow, Show leaves the graph's contents alone; the owner chooses the
// mode by calling PresentByDay or PresentByLevel.
WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> TimeGraphMember() {
  return {Mappers::DailyMetricsReportMapper::ToGraphDataForTime,
          Mappers::DailyMetricsReportMapper::ToGraphDataByLevelForTime, false, Rgb(26, 201, 255)};
}

WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> KeywordGraphMember() {
  return {Mappers::DailyMetricsReportMapper::ToGraphDataForKeywords,
          Mappers::DailyMetricsReportMapper::ToGraphDataByLevelForKeywords, false, Rgb(86, 106, 237)};
}

// The nullptr leaves byLevel empty, so PresentByLevel would set the level labels and present no
// bars. With true, Show presents the current week by day.
WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
SpeechCountGraphMember() {
  return {Mappers::SpeechAnalysisDailyMetricsReportMapper::ToGraphDataForSpeechCount, nullptr, true,
          Rgb(39, 172, 238)};
}

WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
AccuracyGraphMember() {
  return {Mappers::SpeechAnalysisDailyMetricsReportMapper::ToGraphDataForAccuracy, nullptr, true,
          Rgb(86, 106, 237)};
}

// The order is fixed from Monday, while the marked column is counted from the presenter's week
// start day, so these labels go with a week that starts on Monday.
std::vector<std::string> DayLabels() {
  std::vector<std::string> labels;
  for (const char* day : {"DAY_MON", "DAY_TUE", "DAY_WED", "DAY_THU", "DAY_FRI", "DAY_SAT", "DAY_SUN"})
    labels.push_back(Localization::LT(day));
  return labels;
}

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
  // The parameter graph has been moved from and hides the member of the same name, hence this->.
  // The graph is put into the view here already; its contents and the subscriptions come later.
  if (view && this->graph) view->DisplayGraph(this->graph->View());
}

template <class Week>
void WeeklyGraphPresenter<Week>::PresentByDay() {
  PresentWeeklyTimeReport(CurrentWeek());
}

// The mode is recorded even when there is no graph. A week other than the current one stays only
// until the next week change, which presents CurrentWeek again.
template <class Week>
void WeeklyGraphPresenter<Week>::PresentWeeklyTimeReport(const std::shared_ptr<Week>& week) {
  isPresentingByDay = true;
  if (!graph) return;
  const auto today = Engine::DateTime::Today();
  std::optional<int> selected;
  // Until is exclusive: in a week from the 6th to the 13th, the 12th can be marked and the 13th
  // cannot. Outside the week, or without one, no column is marked.
  if (week && week->From <= today && today < week->Until)
    selected = (static_cast<int>(today.GetDayOfWeek()) - static_cast<int>(weekStartDay) + 7) % 7;
  graph->PresentLabels(dayLabels, selected);
  GraphDataModel model;
  if (week && member.byDay)
    model = member.byDay(*week, today, static_cast<int>(dayLabels.size()), weekStartDay);
  // Presented even when the model is empty, so that a missing week clears the bars of the one
  // before.
  graph->PresentGraphData({model});
}

template <class Week>
void WeeklyGraphPresenter<Week>::PresentByLevel() {
  isPresentingByDay = false;
  if (!graph) return;
  graph->PresentLabels(levelLabels);
  GraphDataModel model;
  auto week = CurrentWeek();
  // Bars by level need the week, a mapper and the registry; if one is missing, the empty model
  // goes to the graph.
  if (week && member.byLevel && programConfigRegistry)
    model = member.byLevel(*week, static_cast<int>(levelLabels.size()), *programConfigRegistry);
  graph->PresentGraphData({model});
}

// The argument is ignored, because the handler serves both live values: a change of the previous
// week presents the current week again too. Members that present on show go by day whatever mode
// was last asked for.
template <class Week>
void WeeklyGraphPresenter<Week>::OnWeekChanged(const std::shared_ptr<Week>&) {
  if (member.presentsOnShow || isPresentingByDay)
    PresentByDay();
  else
    PresentByLevel();
}

template <class Week>
void WeeklyGraphPresenter<Week>::Show() {
  // A second Show ends here, before it could present or subscribe again.
  if (IsVisible()) return;
  BasePresenter::Show();
  if (member.presentsOnShow) PresentByDay();
  if (!subscribed) {
    for (const auto& live : {currentWeekReport, previousWeekReport})
      if (live) live->ValueChanged().Subscribe({this, &WeeklyGraphPresenter::OnWeekChanged});
    // The lambda holds this and the graph is shared, so the id is kept to take the handler off
    // before the presenter goes.
    if (graph) graphClickId = graph->AddBackgroundOnClick([this] { backgroundOnClick.Raise(); });
    subscribed = true;
  }
  if (graph) graph->Show();
}

// Does not ask whether the presenter is visible; Unsubscribe has its own guard, so hiding twice
// removes nothing twice.
template <class Week>
void WeeklyGraphPresenter<Week>::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
  if (graph) graph->Hide();
}

// Reached from Hide, OnViewDestroyed and the destructor, in whatever order they come; the flag
// makes only the first call after a Show do the work. Handlers added to the presenter's own
// backgroundOnClick stay.
template <class Week>
void WeeklyGraphPresenter<Week>::Unsubscribe() {
  if (!subscribed) return;
  for (const auto& live : {currentWeekReport, previousWeekReport})
    if (live) live->ValueChanged().Unsubscribe({this, &WeeklyGraphPresenter::OnWeekChanged});
  if (graph) graph->RemoveBackgroundOnClick(graphClickId);
  subscribed = false;
}

// The member templates are defined in this source file, so each week type in use must be
// instantiated here. A presenter over a further week type would fail to link without its own line.
template class WeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel>;
template class WeeklyGraphPresenter<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>;

// The old graph is hidden before it is forgotten, and the new one gets its parent before it is
// shown. Null just takes the old graph away.
void WeeklyGraphView::DisplayGraph(IView* graph) {
  if (auto* old = displayedGraph.Get()) old->Hide();
  displayedGraph = HeldView<IView>(graph);
  if (!graph) return;
  if (graphContent) graph->SetParent(graphContent);
  graph->Show();
}

TimeAndWordsReportWidgetPresenter::TimeAndWordsReportWidgetPresenter(
    ITimeAndWordsReportWidgetView* view, const std::string& titleKey,
    std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> timeSpentData,
    std::shared_ptr<Model::Data::LiveData<int>> wordCountData)
    : BasePresenter(view), timeSpentData(std::move(timeSpentData)), wordCountData(std::move(wordCountData)) {
  SetTitle(Localization::LT(titleKey));
  // The constructor parameters have been moved from, so this-> is needed to reach the members. The
  // present values are taken over first, as a subscription is used for later changes.
  if (this->timeSpentData) SetTimeSpent(this->timeSpentData->Value());
  if (this->wordCountData) SetWordCount(this->wordCountData->Value());
  if (this->timeSpentData)
    this->timeSpentData->ValueChanged().Subscribe({this, &TimeAndWordsReportWidgetPresenter::OnTime});
  if (this->wordCountData)
    this->wordCountData->ValueChanged().Subscribe({this, &TimeAndWordsReportWidgetPresenter::OnWords});
  subscribed = true;
}

void TimeAndWordsReportWidgetPresenter::Unsubscribe() {
  if (!subscribed) return;
  if (timeSpentData)
    timeSpentData->ValueChanged().Unsubscribe({this, &TimeAndWordsReportWidgetPresenter::OnTime});
  if (wordCountData)
    wordCountData->ValueChanged().Unsubscribe({this, &TimeAndWordsReportWidgetPresenter::OnWords});
  subscribed = false;
}

void TimeAndWordsReportWidgetPresenter::SetTitle(const std::string& value) {
  if (value == title) return;
  title = value;
  if (auto* view = TypedView()) view->SetTitle(title);
}

// Minutes are rounded to whole ones before the hours are taken off. 125 minutes give 2 and 5, 45
// minutes give no hours and 45, and 6000 minutes give 100 hours and no minutes.
std::pair<std::optional<int>, std::optional<int>> TimeAndWordsReportWidgetPresenter::HoursAndMinutes(
    Engine::TimeSpan time) {
  double m = time.TotalMinutes();
  std::optional<int> hours, minutes;
  int h = static_cast<int>(std::floor(m / 60));
  if (h > 0) hours = h;
  if (h < 100) minutes = static_cast<int>(std::fmod(std::nearbyint(m), 60.0));
  return {hours, minutes};
}

void TimeAndWordsReportWidgetPresenter::SetTimeSpent(Engine::TimeSpan value) {
  if (value == timeSpent) return;
  timeSpent = value;
  auto [hours, minutes] = HoursAndMinutes(value);
  if (auto* view = TypedView()) view->SetTimeSpent(hours, minutes);
}

// The word beside the number depends on the count, so both are set together: 1 takes the singular,
// every other count, 0 included, the plural.
void TimeAndWordsReportWidgetPresenter::SetWordCount(int64_t value) {
  if (value == wordCount) return;
  wordCount = value;
  if (auto* view = TypedView()) {
    view->SetWordCount(value);
    view->SetWordText(Localization::LT(value == 1 ? "WORD" : "WORDS"));
  }
}

// The flag is kept even without a view, so TimeSpentVisible answers with the last value set.
void TimeAndWordsReportWidgetPresenter::SetTimeSpentVisible(bool value) {
  if (value == timeSpentVisible) return;
  timeSpentVisible = value;
  if (auto* view = TypedView()) view->SetTimeSpentVisible(value);
}

void TimeAndWordsReportWidgetPresenter::SetWordCountVisible(bool value) {
  if (value == wordCountVisible) return;
  wordCountVisible = value;
  if (auto* view = TypedView()) view->SetWordsVisible(value);
}

namespace {
// Accepts null, so a tile can leave out units, spacers or content objects.
void Activate(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
// An empty value hides the label, while 0 is a value and is shown as a number.
void ShowNumber(NumberLabelView* label, std::optional<int> value) {
  if (!label) return;
  if (value) {
    label->SetText(Engine::Format("{0}", *value));
    label->Show();
  } else {
    label->Hide();
  }
}
}  // namespace

void TimeAndWordsReportWidgetView::SetTitle(const std::string& title) {
  if (titleLabel) titleLabel->SetText(title);
}

void TimeAndWordsReportWidgetView::SetTimeSpent(std::optional<int> hours, std::optional<int> minutes) {
  ShowNumber(hoursSpentLabel, hours);
  Activate(hoursSpentUnit, hours.has_value());
  ShowNumber(minutesSpentLabel, minutes);
  Activate(minutesSpentUnit, minutes.has_value());
  // The spacer separates the two parts, so it is needed only when both show: for 45 minutes the
  // hours, their unit and the spacer all go.
  Activate(timeLayoutSpacer, hours.has_value() && minutes.has_value());
}

void TimeAndWordsReportWidgetView::SetWordCount(int64_t count) {
  if (wordCountLabel) wordCountLabel->SetText(Engine::Format("{0}", count));
}

void TimeAndWordsReportWidgetView::SetWordText(const std::string& text) {
  if (wordsTextLabel) wordsTextLabel->SetText(text);
}

void TimeAndWordsReportWidgetView::SetWordsVisible(bool visible) { Activate(wordCountContent, visible); }
void TimeAndWordsReportWidgetView::SetTimeSpentVisible(bool visible) { Activate(timeSpentContent, visible); }

// Each value is taken over and then subscribed to. There is no subscribed flag, as the destructor
// is the one place that removes the subscriptions.
SpeechCountAndAccuracyWidgetPresenter::SpeechCountAndAccuracyWidgetPresenter(
    ISpeechCountAndAccuracyReportWidgetView* view, const std::string& titleKey,
    std::shared_ptr<Model::Data::LiveData<int>> speechCountData,
    std::shared_ptr<Model::Data::LiveData<float>> accuracyData)
    : BasePresenter(view),
      speechCountData(std::move(speechCountData)),
      accuracyData(std::move(accuracyData)) {
  SetTitle(Localization::LT(titleKey));
  if (this->speechCountData) {
    SetSpeechCount(this->speechCountData->Value());
    this->speechCountData->ValueChanged().Subscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnCount});
  }
  if (this->accuracyData) {
    SetAccuracy(this->accuracyData->Value());
    this->accuracyData->ValueChanged().Subscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnAccuracy});
  }
}

// The live values are shared and may outlive the presenter; a handler left behind would call into
// a destroyed object.
SpeechCountAndAccuracyWidgetPresenter::~SpeechCountAndAccuracyWidgetPresenter() {
  if (speechCountData)
    speechCountData->ValueChanged().Unsubscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnCount});
  if (accuracyData)
    accuracyData->ValueChanged().Unsubscribe({this, &SpeechCountAndAccuracyWidgetPresenter::OnAccuracy});
}

void SpeechCountAndAccuracyWidgetPresenter::SetTitle(const std::string& value) {
  if (value == title) return;
  title = value;
  if (auto* view = TypedView()) view->SetTitle(title);
}

void SpeechCountAndAccuracyWidgetPresenter::SetSpeechCount(int value) {
  if (value == speechCount) return;
  speechCount = value;
  if (auto* view = TypedView()) view->SetSpeechCount(value);
}

// Compared exactly, so even the smallest change of the float reaches the view.
void SpeechCountAndAccuracyWidgetPresenter::SetAccuracy(float value) {
  if (value == accuracy) return;
  accuracy = value;
  if (auto* view = TypedView()) view->SetAccuracy(value);
}

void SpeechCountAndAccuracyWidgetPresenter::SetSpeechCountVisible(bool value) {
  if (value == speechCountVisible) return;
  speechCountVisible = value;
  if (auto* view = TypedView()) view->SetSpeechCountVisible(value);
}

void SpeechCountAndAccuracyWidgetPresenter::SetAccuracyVisible(bool value) {
  if (value == accuracyVisible) return;
  accuracyVisible = value;
  if (auto* view = TypedView()) view->SetAccuracyVisible(value);
}

void SpeechCountAndAccuracyReportWidgetView::SetTitle(const std::string& title) {
  if (titleLabel) titleLabel->SetText(title);
}

// The presenter hands over a plain int, so a count of 0 still shows label and unit; only an empty
// count hides them.
void SpeechCountAndAccuracyReportWidgetView::SetSpeechCount(std::optional<int> count) {
  ShowNumber(speechCountLabel, count);
  Activate(speechCountUnit, count.has_value());
}

void SpeechCountAndAccuracyReportWidgetView::SetAccuracy(float value) {
  // The number is written unscaled, so it has to arrive in percent: 70, not 0.7.
  if (accuracyLabel) accuracyLabel->SetText(Engine::Format("{0}", value));
  if (accuracyPercentageLabel) accuracyPercentageLabel->SetText("%");
}

void SpeechCountAndAccuracyReportWidgetView::SetAccuracyVisible(bool visible) {
  Activate(accuracyContent, visible);
}
// Switches the whole block, apart from the label and unit inside it, which SetSpeechCount goes on
// updating while the block is hidden.
void SpeechCountAndAccuracyReportWidgetView::SetSpeechCountVisible(bool visible) {
  Activate(speechCountContent, visible);
}

}  // namespace VazDashboard
