/*
 * Switches one page between two child pages, the learning path and the metrics page. Button clicks
 * pass through the view's events to the presenter, which hides one child before showing the other.
 * The presenter listens only between Show and Hide. The view's Start raises the milestones event
 * itself, so the presenter must be listening by then for the first tab to open.
 */
#include "dashboard/home/OverallProgress.h"

#include "dashboard/home/LearningPath.h"
#include "dashboard/home/WeeklyMetricsTabs.h"

namespace VazDashboard {

OverallProgressPresenter::OverallProgressPresenter(
    IOverallProgressView* view, Repository::Profile::LiveValue<std::string> profileIdLiveData,
    std::shared_ptr<LearningPathPresenter> learningPath, WeeklyMetricsTabs dailyMetrics)
    : BasePresenter(view),
      profileIdLiveData(std::move(profileIdLiveData)),
      learningPath(std::move(learningPath)),
      dailyMetrics(std::move(dailyMetrics)) {
  if (!view) return;
  // Uses this-> because the parameters of the same names were moved from in the initializer list.
  if (this->learningPath) view->PlaceLearningPath(this->learningPath->View());
  if (this->dailyMetrics.page) view->PlaceDailyMetrics(this->dailyMetrics.page->View());
}

// Removes the handlers, which capture this, in case the page is destroyed while shown.
OverallProgressPresenter::~OverallProgressPresenter() { Unsubscribe(); }

std::string OverallProgressPresenter::ProfileID() const {
  return profileIdLiveData ? profileIdLiveData->Value() : std::string();
}

void OverallProgressPresenter::OnMilestones() {
  if (dailyMetrics.page) dailyMetrics.page->Hide();
  if (learningPath) learningPath->Show();
}

void OverallProgressPresenter::OnTime() {
  // Going from keywords to time hides the learning path a second time, which its Hide tolerates.
  if (learningPath) learningPath->Hide();
  if (dailyMetrics.page) dailyMetrics.page->Show();
  // The graph is chosen after the page is shown; both tabs share that page and differ only in this
  // call.
  if (dailyMetrics.selectTimeSpent) dailyMetrics.selectTimeSpent();
}

void OverallProgressPresenter::OnKeywords() {
  if (learningPath) learningPath->Hide();
  if (dailyMetrics.page) dailyMetrics.page->Show();
  if (dailyMetrics.selectKeywords) dailyMetrics.selectKeywords();
}

void OverallProgressPresenter::Show() {
  BasePresenter::Show();
  if (subscribed) return;
  auto* view = TypedView();
  // Returns before subscribed is set, so a later Show can still subscribe once there is a view.
  if (!view) return;
  subscribed = true;
  milestonesID = view->AddMilestonesButtonClicked([this] { OnMilestones(); });
  timeID = view->AddTimeButtonClicked([this] { OnTime(); });
  keywordsID = view->AddKeywordsButtonClicked([this] { OnKeywords(); });
}

void OverallProgressPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void OverallProgressPresenter::Unsubscribe() {
  // Reached from both Hide and the destructor; the flag makes the second call do nothing.
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView()) {
    view->RemoveMilestonesButtonClicked(milestonesID);
    view->RemoveTimeButtonClicked(timeID);
    view->RemoveKeywordsButtonClicked(keywordsID);
  }
}

void OverallProgressView::PlaceLearningPath(IView* view) {
  if (view && learningPathContainer) view->SetParent(learningPathContainer.Get());
}

void OverallProgressView::PlaceDailyMetrics(IView* view) {
  if (view && dailyMetricsContainer) view->SetParent(dailyMetricsContainer.Get());
}

// Opens on the learning path.
void OverallProgressView::Start() {
  if (started) return;
  // Set before the event is raised, so Start does its work only once.
  started = true;
  if (milestonesButton) milestonesButton->SetClickListener([this] { milestonesClicked.Invoke(); });
  if (timeButton) timeButton->SetClickListener([this] { timeClicked.Invoke(); });
  if (keywordsButton) keywordsButton->SetClickListener([this] { keywordsClicked.Invoke(); });
  // Goes the same way as a real tap, so the first tab needs no code of its own. It comes last,
  // after the buttons are hooked.
  milestonesClicked.Invoke();
}

}  // namespace VazDashboard
