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
  template <class... Rest>
  explicit NamedWeeklyGraphPresenter(ViewInterface* view, Rest&&... rest)
      : WeeklyGraphPresenter<Week>(view, std::forward<Rest>(rest)...) {}
};

class TimeGraphPresenter final
    : public NamedWeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel, ITimeGraphView> {
 public:
  using NamedWeeklyGraphPresenter::NamedWeeklyGraphPresenter;
};
class KeywordGraphPresenter final
    : public NamedWeeklyGraphPresenter<Model::DailyMetrics::DailyMetricsWeeklyModel, IKeywordGraphView> {
 public:
  using NamedWeeklyGraphPresenter::NamedWeeklyGraphPresenter;
};
class SpeechCountGraphPresenter final
    : public NamedWeeklyGraphPresenter<
          Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel, ISpeechCountGraphView> {
 public:
  using NamedWeeklyGraphPresenter::NamedWeeklyGraphPresenter;
};
class AccuracyGraphPresenter final
    : public NamedWeeklyGraphPresenter<
          Model::SpeechAnalysisDailyMetrics::SpeechAnalysisDailyMetricsWeeklyModel, IAccuracyGraphView> {
 public:
  using NamedWeeklyGraphPresenter::NamedWeeklyGraphPresenter;
};

}  // namespace VazDashboard
