/*
 * Splits each widget into a view interface, a presenter that knows only that interface, and a view
 * that holds the scene references. Data runs from LiveData through the presenter to the view, and
 * a tap on a graph's background comes back as the presenter's own event. The graph presenter
 * listens from Show to Hide, whereas the tile presenters subscribe on construction, whether shown
 * or not. Graphs and live values are shared with others, so a presenter must remove its handlers
 * before it is destroyed.
 */
#pragma once
// One week of a learning metric as a bar graph (a bar per day, or per program level) and the
// statistics tiles beside it. The four graphs are one presenter over a member row that names the
// week's mapper, the modes and what is presented on show.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/DailyMetricsWeeklyModel.h"
#include "dashboard/data/ProgramConfigRegistry.h"
#include "dashboard/data/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/Labels.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

// Virtual inheritance lets a view that also gets IView virtually by another base hold a single
// IView.
class IWeeklyGraphView : public virtual IView {
 public:
  virtual void DisplayGraph(IView* graph) = 0;
};

// What sets one weekly graph apart from the others.
template <class Week>
struct WeeklyGraphMember {
  // Gets the week, today, the number of day labels and the week start day. It is called only with
  // a week at hand, and its model goes to the graph unchanged.
  std::function<GraphDataModel(const Week&, const Engine::DateTime&, int, Engine::DayOfWeek)> byDay;
  // Empty for graphs shown by day only.
  std::function<GraphDataModel(const Week&, int, const Configuration::IProgramConfigRegistry&)> byLevel;
  // Presents the current week on show and whenever either week changes.
  bool presentsOnShow = false;
  Engine::Color barColor;
};

// The daily-metrics members: study time and keywords.
WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> TimeGraphMember();
WeeklyGraphMember<Model::DailyMetrics::DailyMetricsWeeklyModel> KeywordGraphMember();
// The speech members: sentences spoken and accuracy.
WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
SpeechCountGraphMember();
WeeklyGraphMember<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>
AccuracyGraphMember();
// The localized day names from Monday.
std::vector<std::string> DayLabels();

// Construction puts the graph into the view, Show starts listening, and Hide stops it. The mode is
// chosen through PresentByDay and PresentByLevel, which also work while the presenter is hidden.
template <class Week>
class WeeklyGraphPresenter : public BasePresenter<IWeeklyGraphView> {
 public:
  using WeekLive = std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>>;
  // Graph, live values and registry may each be null: the steps that need them are left out, and
  // without a current week the bars are empty.
  WeeklyGraphPresenter(IWeeklyGraphView* view, std::shared_ptr<GraphPresenter> graph,
                       WeekLive currentWeekReport, WeekLive previousWeekReport,
                       std::vector<std::string> dayLabels, std::vector<std::string> levelLabels,
                       std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
                       Engine::DayOfWeek weekStartDay, WeeklyGraphMember<Week> member);
  // The handlers point at this object, so they have to be gone before its members are.
  ~WeeklyGraphPresenter() override { Unsubscribe(); }

  // Null both without a live value and while the live value holds no week; callers treat the two
  // alike.
  std::shared_ptr<Week> CurrentWeek() const {
    return currentWeekReport ? currentWeekReport->Value() : nullptr;
  }
  void PresentByDay();
  void PresentByLevel();
  // The by-day presentation of a given week.
  void PresentWeeklyTimeReport(const std::shared_ptr<Week>& week);
  // The mode last asked for, recorded even if there was no graph to present it.
  bool IsPresentingByDay() const { return isPresentingByDay; }
  // The handler stays through Hide and Show and is called only while the presenter is linked to
  // its graph. Keep the returned id for RemoveBackgroundOnClick.
  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

  void Show() override;
  void Hide() override;
  // Drops the subscriptions but does not hide the graph, unlike Hide.
  void OnViewDestroyed() override { Unsubscribe(); }

 private:
  void OnWeekChanged(const std::shared_ptr<Week>&);
  void Unsubscribe();

  std::shared_ptr<GraphPresenter> graph;
  // Bars are made from the current week only; the previous one is listened to, and its changes
  // cause a new presentation.
  WeekLive currentWeekReport, previousWeekReport;
  // Their sizes are the column counts given to the mappers, so labels and bars stay in step.
  std::vector<std::string> dayLabels, levelLabels;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  Engine::DayOfWeek weekStartDay;
  WeeklyGraphMember<Week> member;
  // Starts false, so a week change before any by-day call presents by level, unless the member
  // presents on show.
  bool isPresentingByDay = false;
  bool subscribed = false;
  // Means something only while subscribed is true; each new subscription overwrites it.
  int graphClickId = -1;
  ViewEvent backgroundOnClick;
};

class WeeklyGraphView : public BaseView, public IWeeklyGraphView {
 public:
  // The parent for the graph. It must be set before the presenter is built, as its constructor
  // calls DisplayGraph; when empty, the graph keeps the parent it has.
  Engine::Ref<Engine::Transform> graphContent;
  void DisplayGraph(IView* graph) override;

 protected:
 private:
  // Remembered so that the next DisplayGraph can hide it.
  HeldView<IView> displayedGraph;
};

class TimeGraphView : public WeeklyGraphView {
  DASHBOARD_PRESENTER_TYPE(TimeGraphPresenter)
};
class SpeechGraphView : public WeeklyGraphView {
  DASHBOARD_PRESENTER_TYPE(SpeechGraphPresenter)
};

class ITimeAndWordsReportWidgetView : public virtual IView {
 public:
  virtual void SetTitle(const std::string& title) = 0;
  // An empty part is one to hide, not a zero.
  virtual void SetTimeSpent(std::optional<int> hours, std::optional<int> minutes) = 0;
  virtual void SetWordCount(int64_t count) = 0;
  virtual void SetWordText(const std::string& text) = 0;
  virtual void SetWordsVisible(bool visible) = 0;
  virtual void SetTimeSpentVisible(bool visible) = 0;
};

// Listens from construction until its view is destroyed or it is destroyed itself, whichever is
// first. Each setter can also be called directly and takes the same path as a live change.
class TimeAndWordsReportWidgetPresenter : public BasePresenter<ITimeAndWordsReportWidgetView> {
 public:
  TimeAndWordsReportWidgetPresenter(ITimeAndWordsReportWidgetView* view, const std::string& titleKey,
                                    std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> timeSpentData,
                                    std::shared_ptr<Model::Data::LiveData<int>> wordCountData);
  ~TimeAndWordsReportWidgetPresenter() override { Unsubscribe(); }
  void SetTitle(const std::string& value);
  void SetTimeSpent(Engine::TimeSpan value);
  void SetWordCount(int64_t value);
  bool TimeSpentVisible() const { return timeSpentVisible; }
  void SetTimeSpentVisible(bool value);
  bool WordCountVisible() const { return wordCountVisible; }
  void SetWordCountVisible(bool value);
  // The destructor's later call then finds subscribed false and does nothing.
  void OnViewDestroyed() override { Unsubscribe(); }
  // The hours (when above 0) and minutes (when below 100 hours) shown for a time.
  static std::pair<std::optional<int>, std::optional<int>> HoursAndMinutes(Engine::TimeSpan time);

 private:
  // A named method and not a lambda, because the pair of object and method is what Unsubscribe
  // uses to find the subscription.
  void OnTime(const Engine::TimeSpan& value) { SetTimeSpent(value); }
  void OnWords(const int& value) { SetWordCount(value); }
  void Unsubscribe();

  std::string title;
  Engine::TimeSpan timeSpent;
  // The last count taken over. It starts at 0, and only a value that differs from it is passed to
  // the view.
  int64_t wordCount = 0;
  bool timeSpentVisible = true, wordCountVisible = true;
  std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> timeSpentData;
  std::shared_ptr<Model::Data::LiveData<int>> wordCountData;
  bool subscribed = false;
};

// Holds no state of its own beyond the references. Any of them may be empty, in which case the
// setters skip that part.
class TimeAndWordsReportWidgetView : public BaseView, public ITimeAndWordsReportWidgetView {
  DASHBOARD_PRESENTER_TYPE(TimeAndWordsReportWidgetPresenter)
 public:
  Engine::Ref<LabelView> titleLabel;
  Engine::Ref<NumberLabelView> hoursSpentLabel;
  Engine::Ref<NumberLabelView> minutesSpentLabel;
  Engine::Ref<Engine::GameObject> hoursSpentUnit;
  Engine::Ref<Engine::GameObject> minutesSpentUnit;
  Engine::Ref<Engine::GameObject> timeLayoutSpacer;
  Engine::Ref<NumberLabelView> wordCountLabel;
  Engine::Ref<LabelView> wordsTextLabel;
  // The content objects enclose a whole part for the visibility switches, while the labels and
  // units above follow the values.
  Engine::Ref<Engine::GameObject> timeSpentContent;
  Engine::Ref<Engine::GameObject> wordCountContent;

  void SetTitle(const std::string& title) override;
  void SetTimeSpent(std::optional<int> hours, std::optional<int> minutes) override;
  void SetWordCount(int64_t count) override;
  void SetWordText(const std::string& text) override;
  void SetWordsVisible(bool visible) override;
  void SetTimeSpentVisible(bool visible) override;

 protected:
};

class ISpeechCountAndAccuracyReportWidgetView : public virtual IView {
 public:
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetSpeechCount(std::optional<int> count) = 0;
  // Expects percent, as the view adds the sign without scaling.
  virtual void SetAccuracy(float accuracy) = 0;
  virtual void SetAccuracyVisible(bool visible) = 0;
  virtual void SetSpeechCountVisible(bool visible) = 0;
};

// Keeps its subscriptions for its lifetime.
class SpeechCountAndAccuracyWidgetPresenter : public BasePresenter<ISpeechCountAndAccuracyReportWidgetView> {
 public:
  SpeechCountAndAccuracyWidgetPresenter(ISpeechCountAndAccuracyReportWidgetView* view,
                                        const std::string& titleKey,
                                        std::shared_ptr<Model::Data::LiveData<int>> speechCountData,
                                        std::shared_ptr<Model::Data::LiveData<float>> accuracyData);
  ~SpeechCountAndAccuracyWidgetPresenter() override;
  void SetTitle(const std::string& value);
  void SetSpeechCount(int value);
  void SetAccuracy(float value);
  bool SpeechCountVisible() const { return speechCountVisible; }
  void SetSpeechCountVisible(bool value);
  bool AccuracyVisible() const { return accuracyVisible; }
  void SetAccuracyVisible(bool value);

 private:
  void OnCount(const int& value) { SetSpeechCount(value); }
  void OnAccuracy(const float& value) { SetAccuracy(value); }

  std::string title;
  int speechCount = 0;
  float accuracy = 0;
  bool speechCountVisible = true, accuracyVisible = true;
  // Shared ownership keeps the live values in existence until the destructor has unsubscribed from
  // them.
  std::shared_ptr<Model::Data::LiveData<int>> speechCountData;
  std::shared_ptr<Model::Data::LiveData<float>> accuracyData;
};

class SpeechCountAndAccuracyReportWidgetView : public BaseView,
                                               public ISpeechCountAndAccuracyReportWidgetView {
  DASHBOARD_PRESENTER_TYPE(SpeechCountAndAccuracyWidgetPresenter)
 public:
  Engine::Ref<LabelView> titleLabel;
  Engine::Ref<NumberLabelView> speechCountLabel;
  Engine::Ref<Engine::GameObject> speechCountUnit;
  Engine::Ref<NumberLabelView> accuracyLabel;
  // The sign has a label of its own, written again with each accuracy.
  Engine::Ref<LabelView> accuracyPercentageLabel;
  Engine::Ref<Engine::GameObject> speechCountContent;
  Engine::Ref<Engine::GameObject> accuracyContent;

  void SetTitle(const std::string& title) override;
  void SetSpeechCount(std::optional<int> count) override;
  void SetAccuracy(float accuracy) override;
  void SetAccuracyVisible(bool visible) override;
  void SetSpeechCountVisible(bool visible) override;

 protected:
};

}  // namespace VazDashboard
