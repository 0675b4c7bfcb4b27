#pragma once
// One week of a learning metric as a bar graph: study time and keywords met (a bar per day or per
// program level, on the weekly metrics page), sentences spoken and speech accuracy (a bar per day,
// on the speech progress tab). Each presenter is its own class over its own view interface; the
// steps they share are in WeeklyGraphSteps.h.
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
#include "dashboard/widgets/ViewEvent.h"
#include "dashboard/widgets/WeeklyGraphSteps.h"
#include "dashboard/widgets/WeeklyGraphTypes.h"

namespace VazDashboard {

using DailyWeekLive = WeeklyGraphLinks<Model::DailyMetrics::DailyMetricsWeeklyModel>::WeekLive;
using SpeechWeekLive =
    WeeklyGraphLinks<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>::WeekLive;

// The study-time graph's view: holds the graph.
class ITimeGraphView : public virtual IView {
 public:
  virtual void DisplayGraph(IView* graph) = 0;
};

// Study time in minutes, by day or by program level; presents when the owning page asks, and again
// in the current mode when the week changes.
class TimeGraphPresenter final : public BasePresenter<ITimeGraphView> {
 public:
  using ViewType = ITimeGraphView;
  static constexpr bool kByLevel = true;
  TimeGraphPresenter(ITimeGraphView* view, std::shared_ptr<GraphPresenter> graph,
                     DailyWeekLive currentWeekReport, std::vector<std::string> dayLabels,
                     std::vector<std::string> levelLabels,
                     std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
                     Engine::DayOfWeek weekStartDay);

  std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel> CurrentWeek() const;
  void PresentByDay();
  void PresentByLevel();
  bool IsPresentingByDay() const { return isPresentingByDay; }
  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override { links.Unlink(); }

 private:
  std::shared_ptr<GraphPresenter> graph;
  std::vector<std::string> dayLabels, levelLabels;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  Engine::DayOfWeek weekStartDay;
  DailyWeekLive currentWeekReport;
  bool isPresentingByDay = false;
  ViewEvent backgroundOnClick;
  WeeklyGraphLinks<Model::DailyMetrics::DailyMetricsWeeklyModel> links;
};

// The keywords graph's view: holds the graph.
class IKeywordGraphView : public virtual IView {
 public:
  virtual void DisplayGraph(IView* graph) = 0;
};

// Keywords met, by day or by program level; presents as the study-time graph.
class KeywordGraphPresenter final : public BasePresenter<IKeywordGraphView> {
 public:
  using ViewType = IKeywordGraphView;
  static constexpr bool kByLevel = true;
  KeywordGraphPresenter(IKeywordGraphView* view, std::shared_ptr<GraphPresenter> graph,
                        DailyWeekLive currentWeekReport, std::vector<std::string> dayLabels,
                        std::vector<std::string> levelLabels,
                        std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
                        Engine::DayOfWeek weekStartDay);

  std::shared_ptr<Model::DailyMetrics::DailyMetricsWeeklyModel> CurrentWeek() const;
  void PresentByDay();
  void PresentByLevel();
  bool IsPresentingByDay() const { return isPresentingByDay; }
  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override { links.Unlink(); }

 private:
  std::shared_ptr<GraphPresenter> graph;
  std::vector<std::string> dayLabels, levelLabels;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  Engine::DayOfWeek weekStartDay;
  DailyWeekLive currentWeekReport;
  bool isPresentingByDay = false;
  ViewEvent backgroundOnClick;
  WeeklyGraphLinks<Model::DailyMetrics::DailyMetricsWeeklyModel> links;
};

// The sentence-count graph's view: holds the graph.
class ISpeechCountGraphView : public virtual IView {
 public:
  virtual void DisplayGraph(IView* graph) = 0;
};

// Sentences spoken per day; presents the current week on show and whenever either week changes.
class SpeechCountGraphPresenter final : public BasePresenter<ISpeechCountGraphView> {
 public:
  using ViewType = ISpeechCountGraphView;
  static constexpr bool kByLevel = false;
  SpeechCountGraphPresenter(ISpeechCountGraphView* view, std::shared_ptr<GraphPresenter> graph,
                            SpeechWeekLive currentWeekReport, SpeechWeekLive previousWeekReport,
                            std::vector<std::string> labels, Engine::DayOfWeek weekStartDay);

  std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel> CurrentWeek()
      const;
  // The week by day, today marked when it lies in the week.
  void PresentWeeklyTimeReport(
      const std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>& week);
  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override { links.Unlink(); }

 private:
  std::shared_ptr<GraphPresenter> graph;
  std::vector<std::string> labels;
  SpeechWeekLive currentWeekReport, previousWeekReport;
  Engine::DayOfWeek weekStartDay;
  ViewEvent backgroundOnClick;
  WeeklyGraphLinks<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel> links;
};

// The accuracy graph's view: holds the graph.
class IAccuracyGraphView : public virtual IView {
 public:
  virtual void DisplayGraph(IView* graph) = 0;
};

// Average speech accuracy per day; presents as the sentence-count graph.
class AccuracyGraphPresenter final : public BasePresenter<IAccuracyGraphView> {
 public:
  using ViewType = IAccuracyGraphView;
  static constexpr bool kByLevel = false;
  AccuracyGraphPresenter(IAccuracyGraphView* view, std::shared_ptr<GraphPresenter> graph,
                         SpeechWeekLive currentWeekReport, SpeechWeekLive previousWeekReport,
                         std::vector<std::string> labels, Engine::DayOfWeek weekStartDay);

  std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel> CurrentWeek()
      const;
  // The week by day, today marked when it lies in the week.
  void PresentWeeklyTimeReport(
      const std::shared_ptr<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel>& week);
  int AddBackgroundOnClick(std::function<void()> handler) {
    return backgroundOnClick.Add(std::move(handler));
  }
  void RemoveBackgroundOnClick(int id) { backgroundOnClick.Remove(id); }
  const std::shared_ptr<GraphPresenter>& Graph() const { return graph; }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override { links.Unlink(); }

 private:
  std::shared_ptr<GraphPresenter> graph;
  std::vector<std::string> labels;
  SpeechWeekLive currentWeekReport, previousWeekReport;
  Engine::DayOfWeek weekStartDay;
  ViewEvent backgroundOnClick;
  WeeklyGraphLinks<Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel> links;
};

}  // namespace VazDashboard
