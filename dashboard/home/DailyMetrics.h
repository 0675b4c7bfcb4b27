/*
 * Divides the page between a view that only places and marks things and a presenter that leaves
 * the data and graph selection to WeeklyPage. A click on a level button runs through the view's
 * UIEvent to a handler the presenter registered in Show, and from there to the wiring. The ids
 * returned by the Add methods must be kept, as they are the only way to take a handler off again.
 */
#pragma once
// The weekly metrics page of the overall progress page: a week selector, the this-week and total
// tiles, and the study-time or keywords graph with its by-level and all-levels buttons; a tap on
// the graph's background moves it to a full-screen area and back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/data/dailymetrics/DailyMetricsReportRepository.h"
#include "dashboard/home/WeeklyPage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/TimeAndWordsReportWidget.h"
#include "platform/input/UIEvent.h"

namespace VazDashboard {

// The two Select methods change how the buttons are marked; the Add methods are how the presenter
// hears of clicks. DisplayGraph accepts null, which leaves no graph to move on a toggle.
class IDailyMetricsView : public virtual IView {
 public:
  virtual int AddAllLevelsButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveAllLevelsButtonClicked(int id) = 0;
  virtual int AddByLevelButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveByLevelButtonClicked(int id) = 0;
  virtual void PlaceStatisticsContent(const std::vector<IView*>& presenters) = 0;
  virtual void DisplayGraph(IView* graph) = 0;
  virtual void SetDateRangePresenter(IView* dateSelector) = 0;
  virtual void ResetGraphFullScreen() = 0;
  virtual void ToggleGraphFullScreen() = 0;
  virtual void SelectAllLevels() = 0;
  virtual void SelectByLevel() = 0;
};

class DailyMetricsPresenter : public BasePresenter<IDailyMetricsView> {
 public:
  using Statistics = std::vector<std::shared_ptr<TimeAndWordsReportWidgetPresenter>>;
  using Wiring = WeeklyPage<Repository::DailyMetrics::IDailyMetricsReportRepository,
                            Model::DailyMetrics::DailyMetricsWeeklyModel, TimeAndWordsReportWidgetPresenter,
                            TimeGraphPresenter, KeywordGraphPresenter>;
  // The two indices follow the order of the graph types in Wiring, time first and keywords second,
  // and the tile setup compares against TimeGraphIndex. Reordering one means changing the others.
  static constexpr int TimeGraphIndex = 0;
  static constexpr int KeywordGraphIndex = 1;

  DailyMetricsPresenter(IDailyMetricsView* view,
                        std::shared_ptr<Repository::DailyMetrics::IDailyMetricsReportRepository> repository,
                        Repository::Profile::LiveValue<std::string> profileIdLiveData,
                        std::shared_ptr<TimeGraphPresenter> timeGraphPresenter,
                        std::shared_ptr<KeywordGraphPresenter> keywordGraphPresenter,
                        std::shared_ptr<const Statistics> statistics,
                        std::shared_ptr<DateRangeSelectorPresenter> dateSelector,
                        std::shared_ptr<ItemPickerPresenter> dateRangePicker);
  ~DailyMetricsPresenter() override;

  // The program of the selected key, or the all-programs toggle's id without one.
  std::string ProgramToggleProgramID() const;
  Model::ProfileProgramID SelectedMetricID() const { return wiring.SelectedMetricID(); }
  int SelectedGraph() const { return wiring.SelectedGraph(); }

  void Show() override;
  void Hide() override;
  void OnViewDestroyed() override;
  // This and SelectKeywords do not touch the view themselves; displaying a graph is left to the
  // hook the constructor gave the wiring.
  void SelectTimeSpent() { wiring.SelectGraph(TimeGraphIndex); }
  void SelectKeywords() { wiring.SelectGraph(KeywordGraphIndex); }

 private:
  void UnsubscribeView();

  // Its hooks hold this presenter's address, so the presenter has to stay at one address for as
  // long as the wiring may call them.
  Wiring wiring;
  // Both are -1 while no handler is registered. Only allLevelsID is tested, so the two must be set
  // and cleared together.
  int allLevelsID = -1, byLevelID = -1;
};

// A reference left unset in the scene is allowed: the methods test each container and button
// before use and skip the step that needs it.
class DailyMetricsView : public BaseView, public IDailyMetricsView {
  DASHBOARD_PRESENTER_TYPE(DailyMetricsPresenter)
 public:
  Engine::Ref<Engine::Transform> dateRangeContent;
  Engine::Ref<Engine::Transform> graphContent;
  // Needs a parent of its own in the scene, because ToggleGraphFullScreen switches that parent on
  // and off.
  Engine::Ref<Engine::Transform> fullScreenContent;
  Engine::Ref<Engine::Transform> statisticsContent;
  Engine::Ref<LabelView> byLevelButton;
  Engine::Ref<LabelView> allLevelsButton;

  int AddAllLevelsButtonClicked(std::function<void()> handler) override {
    return allLevelsClicked.AddListener(std::move(handler));
  }
  void RemoveAllLevelsButtonClicked(int id) override { allLevelsClicked.RemoveListener(id); }
  int AddByLevelButtonClicked(std::function<void()> handler) override {
    return byLevelClicked.AddListener(std::move(handler));
  }
  void RemoveByLevelButtonClicked(int id) override { byLevelClicked.RemoveListener(id); }
  void PlaceStatisticsContent(const std::vector<IView*>& presenters) override;
  void DisplayGraph(IView* graph) override;
  void SetDateRangePresenter(IView* dateSelector) override;
  void ResetGraphFullScreen() override;
  void ToggleGraphFullScreen() override;
  void SelectAllLevels() override;
  void SelectByLevel() override;
  bool IsFullScreen() const { return isFullScreen; }

 protected:
  void Start() override;

 private:
  // Lets a toggle move the graph between containers without the presenter passing it again.
  HeldView<IView> displayedGraph;
  // Starts false, so the scene should begin with the full-screen area inactive:
  // ResetGraphFullScreen does nothing while this is false.
  bool isFullScreen = false;
  bool started = false;
  // These exist from construction, so handlers can be added before Start has connected the buttons
  // to them.
  Engine::UIEvent<> allLevelsClicked, byLevelClicked;
};

}  // namespace VazDashboard
