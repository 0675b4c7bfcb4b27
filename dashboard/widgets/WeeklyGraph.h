#pragma once
// One week of a learning metric as a bar graph (a bar per day, or per program level) and the
// statistics tiles beside it. The four graphs share one presenter over a member row that names the
// week's mapper, the modes and what is presented on show; each is its own class over its own view.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/dailymetrics/DailyMetricsWeeklyModel.h"
#include "dashboard/data/speechdailymetrics/SpeechAnalysisDailyMetricsWeeklyModel.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/WeeklyGraphMember.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

class IWeeklyGraphView : public virtual IView {
 public:
  virtual void DisplayGraph(IView* graph) = 0;
};

template <class Week>
class WeeklyGraphPresenter : public BasePresenter<IWeeklyGraphView> {
 public:
  using WeekType = Week;
  using WeekLive = std::shared_ptr<Model::Data::LiveData<std::shared_ptr<Week>>>;
  WeeklyGraphPresenter(IWeeklyGraphView* view, std::shared_ptr<GraphPresenter> graph,
                       WeekLive currentWeekReport, WeekLive previousWeekReport,
                       std::vector<std::string> dayLabels, std::vector<std::string> levelLabels,
                       std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
                       Engine::DayOfWeek weekStartDay, WeeklyGraphMember<Week> member);
  ~WeeklyGraphPresenter() override { Unsubscribe(); }

  std::shared_ptr<Week> CurrentWeek() const {
    return currentWeekReport ? currentWeekReport->Value() : nullptr;
  }
  void PresentByDay();
  void PresentByLevel();
  // The by-day presentation of a given week.
  void PresentWeeklyTimeReport(const std::shared_ptr<Week>& week);
  bool IsPresentingByDay() const { return isPresentingByDay; }
  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override { Unsubscribe(); }

 private:
  void OnWeekChanged(const std::shared_ptr<Week>&);
  void Unsubscribe();

  std::shared_ptr<GraphPresenter> graph;
  WeekLive currentWeekReport, previousWeekReport;
  std::vector<std::string> dayLabels, levelLabels;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  Engine::DayOfWeek weekStartDay;
  WeeklyGraphMember<Week> member;
  bool isPresentingByDay = false;
  bool subscribed = false;
  int graphClickId = -1;
  ViewEvent backgroundOnClick;
};

class WeeklyGraphView : public BaseView, public virtual IWeeklyGraphView {
 public:
  Engine::Ref<Engine::Transform> graphContent;
  void DisplayGraph(IView* graph) override;

 protected:
 private:
  HeldView<IView> displayedGraph;
};

class ITimeGraphView : public virtual IWeeklyGraphView {};
class IKeywordGraphView : public virtual IWeeklyGraphView {};
class ISpeechCountGraphView : public virtual IWeeklyGraphView {};
class IAccuracyGraphView : public virtual IWeeklyGraphView {};

// A weekly graph over its own view interface.
template <class Week, class ViewInterface>
class NamedWeeklyGraphPresenter : public WeeklyGraphPresenter<Week> {
 public:
  using ViewType = ViewInterface;

 protected:
  template <class... Rest>
  explicit NamedWeeklyGraphPresenter(ViewInterface* view, Rest&&... rest)
      : WeeklyGraphPresenter<Week>(view, std::forward<Rest>(rest)...) {}
};

using DailyWeekLive = WeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel>::WeekLive;
using SpeechWeekLive =
    WeeklyGraphPresenter<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>::WeekLive;

// Study time in minutes, by day or by program level.
class TimeGraphPresenter final
    : public NamedWeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel, ITimeGraphView> {
 public:
  static constexpr bool kByLevel = true;
  TimeGraphPresenter(ITimeGraphView* view, std::shared_ptr<GraphPresenter> graph,
                     DailyWeekLive currentWeekReport, std::vector<std::string> dayLabels,
                     std::vector<std::string> levelLabels,
                     std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
                     Engine::DayOfWeek weekStartDay);
};

// Keywords met, by day or by program level.
class KeywordGraphPresenter final
    : public NamedWeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel, IKeywordGraphView> {
 public:
  static constexpr bool kByLevel = true;
  KeywordGraphPresenter(IKeywordGraphView* view, std::shared_ptr<GraphPresenter> graph,
                        DailyWeekLive currentWeekReport, std::vector<std::string> dayLabels,
                        std::vector<std::string> levelLabels,
                        std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
                        Engine::DayOfWeek weekStartDay);
};

// Sentences spoken per day; presents on show and whenever either week changes.
class SpeechCountGraphPresenter final
    : public NamedWeeklyGraphPresenter<
          Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel, ISpeechCountGraphView> {
 public:
  static constexpr bool kByLevel = false;
  SpeechCountGraphPresenter(ISpeechCountGraphView* view, std::shared_ptr<GraphPresenter> graph,
                            SpeechWeekLive currentWeekReport, SpeechWeekLive previousWeekReport,
                            std::vector<std::string> labels, Engine::DayOfWeek weekStartDay);
};

// Average speech accuracy per day; presents as the sentence-count graph.
class AccuracyGraphPresenter final
    : public NamedWeeklyGraphPresenter<
          Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel, IAccuracyGraphView> {
 public:
  static constexpr bool kByLevel = false;
  AccuracyGraphPresenter(IAccuracyGraphView* view, std::shared_ptr<GraphPresenter> graph,
                         SpeechWeekLive currentWeekReport, SpeechWeekLive previousWeekReport,
                         std::vector<std::string> labels, Engine::DayOfWeek weekStartDay);
};

}  // namespace VazDashboard
