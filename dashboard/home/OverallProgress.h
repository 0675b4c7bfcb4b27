/*
 * Declares the presenter that decides which child page is visible and the view that supplies three
 * click events and two containers. The children are built elsewhere and passed in; the constructor
 * hands their views to the containers, and later calls only show or hide them. The metrics page
 * serves two of the three tabs, with a selector function for each graph. Listener ids returned by
 * the view are kept by the presenter for removal.
 */
#pragma once
// The overall progress page: the milestones, time and keywords buttons switch between the learning
// path and the weekly metrics page with the study-time or keywords graph.
#include <functional>
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/IView.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/WeeklyMetricsTabs.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PieChartSegment.h"
#include "platform/input/UIEvent.h"
#include "platform/scene/Object.h"

namespace Engine {
class Transform;
}

namespace VazDashboard {

class IOverallProgressView : public virtual IView {
 public:
  // Each button has its own event, so an id is valid only with the Remove method of the same
  // button.
  virtual int AddMilestonesButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveMilestonesButtonClicked(int id) = 0;
  virtual int AddTimeButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveTimeButtonClicked(int id) = 0;
  virtual int AddKeywordsButtonClicked(std::function<void()> handler) = 0;
  virtual void RemoveKeywordsButtonClicked(int id) = 0;
  // Both Place methods reparent the given view and ignore a null one or a missing container.
  virtual void PlaceLearningPath(IView* learningPath) = 0;
  virtual void PlaceDailyMetrics(IView* dailyMetrics) = 0;
};

class OverallProgressPresenter : public BasePresenter<IOverallProgressView>, public IPagePresenter {
 public:
  OverallProgressPresenter(IOverallProgressView* view,
                           Repository::Profile::LiveValue<std::string> profileIdLiveData,
                           std::shared_ptr<LearningPathPresenter> learningPath,
                           WeeklyMetricsTabs dailyMetrics);
  ~OverallProgressPresenter() override;
  // The same id that LearningPathPresenter reports, although that presenter is a child of this
  // page.
  Presentation::Enums::PageId PageId() const override { return Presentation::Enums::PageId::OverallProgress; }
  // Gives an empty string when there is no live value; switching tabs doesn't depend on it.
  std::string ProfileID() const;
  const std::shared_ptr<LearningPathPresenter>& LearningPath() const { return learningPath; }
  const WeeklyMetricsTabs& DailyMetrics() const { return dailyMetrics; }
  void Show() override;
  void Hide() override;

 private:
  // These three handlers leave one child hidden and the other shown, and may run again for the tab
  // already open.
  void OnMilestones();
  void OnTime();
  void OnKeywords();
  void Unsubscribe();

  Repository::Profile::LiveValue<std::string> profileIdLiveData;
  // May be null, as may the metrics page; a tab then just skips the absent child.
  std::shared_ptr<LearningPathPresenter> learningPath;
  // Bundles the page with its two selector functions; each of the three is tested before use.
  WeeklyMetricsTabs dailyMetrics;
  // Listener ids from the view, valid only while subscribed is true.
  int milestonesID = -1, timeID = -1, keywordsID = -1;
  // Guards against adding the three handlers twice, and against removing them when they were never
  // added.
  bool subscribed = false;
};

class OverallProgressView : public BaseView, public IOverallProgressView {
  DASHBOARD_PRESENTER_TYPE(OverallProgressPresenter)
 public:
  // A button left unset is skipped in Start, and its event is then raised by no tap.
  Engine::Ref<LabelView> milestonesButton, timeButton, keywordsButton;
  Engine::Ref<Engine::Transform> learningPathContainer, dailyMetricsContainer;

  int AddMilestonesButtonClicked(std::function<void()> handler) override {
    return milestonesClicked.AddListener(std::move(handler));
  }
  void RemoveMilestonesButtonClicked(int id) override { milestonesClicked.RemoveListener(id); }
  int AddTimeButtonClicked(std::function<void()> handler) override {
    return timeClicked.AddListener(std::move(handler));
  }
  void RemoveTimeButtonClicked(int id) override { timeClicked.RemoveListener(id); }
  int AddKeywordsButtonClicked(std::function<void()> handler) override {
    return keywordsClicked.AddListener(std::move(handler));
  }
  void RemoveKeywordsButtonClicked(int id) override { keywordsClicked.RemoveListener(id); }
  void PlaceLearningPath(IView* view) override;
  void PlaceDailyMetrics(IView* view) override;

 protected:
  void Start() override;

 private:
  // These stand between the buttons and the presenter, so listeners can come and go while each
  // button keeps the one handler set in Start.
  Engine::UIEvent<> milestonesClicked, timeClicked, keywordsClicked;
  // Never reset, so the opening on the milestones tab happens once in the view's life, not at each
  // Show.
  bool started = false;
};

}  // namespace VazDashboard
