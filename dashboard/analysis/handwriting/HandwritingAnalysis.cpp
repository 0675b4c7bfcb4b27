/*
 * Draws a week of accuracy and speed for the selected profile and one handwriting category. Show
 * resets the category, subscribes to the selector and the profile, and starts a load; when it
 * finishes, the model is stored and drawn. A new profile loads again, while a new category redraws
 * the model already held. Loads reach the presenter through a weak handle, so one that ends after
 * the presenter is gone does nothing.
 */
#include "dashboard/analysis/handwriting/HandwritingAnalysis.h"

#include "core/logging/Logging.h"
#include "dashboard/analysis/handwriting/WritingAnalysis.h"
#include "dashboard/core/DateExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/prewriting/PrewritingAnalysisMapper.h"

namespace VazDashboard {

using Mappers::PrewritingAnalysisMapper;
using Model::PrewritingCategory;

// ---- Progress tab ----

HandwritingAnalysisPresenter::HandwritingAnalysisPresenter(
    IHandwritingAnalysisView* view, std::shared_ptr<ToggleGroupPresenter> toggleGroupPresenter,
    std::shared_ptr<Repository> prewritingAnalysisRepository, ProfileIDValue selectedProfileID,
    std::shared_ptr<GraphPresenter> graphPresenter, std::vector<std::string> labels,
    Engine::DayOfWeek weekStartDay)
    : BasePresenter(view),
      toggleGroupPresenter(std::move(toggleGroupPresenter)),
      graphPresenter(std::move(graphPresenter)),
      prewritingAnalysisRepository(std::move(prewritingAnalysisRepository)),
      selectedProfileID(std::move(selectedProfileID)),
      labels(std::move(labels)),
      weekStartDay(weekStartDay),
      self(std::make_shared<HandwritingAnalysisPresenter*>(this)) {
  if (!view) return;
  if (this->toggleGroupPresenter) view->PlaceDataSelector(this->toggleGroupPresenter->View());
  if (this->graphPresenter) view->PlaceGraph(this->graphPresenter->View());
}

HandwritingAnalysisPresenter::~HandwritingAnalysisPresenter() {
  // Both subscriptions point at this object, so they have to go before it does. Releasing self
  // then makes every later lock in a load callback fail.
  Unsubscribe();
  self.reset();
}

void HandwritingAnalysisPresenter::Show() {
  BasePresenter::Show();
  // Set along with the selector's default below, so that the graph and the toggles start from the
  // same category.
  category = PrewritingCategory::All;
  if (toggleGroupPresenter) {
    toggleGroupPresenter->SelectDefault(false);
    toggleGroupPresenter->Show();
    // The two guards let Show run again without a Hide between and still leave one subscription of
    // each kind.
    if (!selectorSubscription)
      selectorSubscription = toggleGroupPresenter->AddItemSelected(
          [this](const std::string& id) { ToggleGroupPresenter_ItemSelected(id); });
  }
  if (selectedProfileID && !profileSubscribed) {
    selectedProfileID->ValueChanged().Subscribe({this, &HandwritingAnalysisPresenter::Profile_ValueChanged});
    profileSubscribed = true;
  }
  if (graphPresenter) {
    graphPresenter->Show();
    graphPresenter->PresentLabels(
        labels, Extensions::DateExtensions::IndexOfDay(Engine::DateTime::Now(), weekStartDay));
  }
  // Without a profile source the load is asked for with an empty id.
  PresentGraphForProfile(selectedProfileID ? selectedProfileID->Value() : std::string());
}

void HandwritingAnalysisPresenter::Hide() {
  BasePresenter::Hide();
  // A hidden tab ignores profile changes; the next Show reads the current profile and loads it
  // anyway.
  Unsubscribe();
  if (toggleGroupPresenter) toggleGroupPresenter->Hide();
}

void HandwritingAnalysisPresenter::Unsubscribe() {
  if (selectorSubscription) {
    if (toggleGroupPresenter) toggleGroupPresenter->RemoveItemSelected(*selectorSubscription);
    selectorSubscription.reset();
  }
  // The listener is found by the pair of object and method, so this pair must match the one
  // subscribed in Show.
  if (selectedProfileID && profileSubscribed)
    selectedProfileID->ValueChanged().Unsubscribe(
        {this, &HandwritingAnalysisPresenter::Profile_ValueChanged});
  profileSubscribed = false;
}

void HandwritingAnalysisPresenter::PresentGraphForProfile(const std::string& profileID) {
  if (!prewritingAnalysisRepository) return;
  // The weak pointer leads to a shared cell that holds the presenter's address. The destructor
  // frees the cell, so a successful lock on the main thread means that the address is still good.
  std::weak_ptr<HandwritingAnalysisPresenter*> weak = self;
  ExecuteAsync(ThenOnMainThread(prewritingAnalysisRepository->GetAsync(profileID),
                                [weak](const std::shared_ptr<Model::PrewritingAnalysisModel>& loaded) {
                                  auto alive = weak.lock();
                                  if (!alive) return;
                                  (*alive)->model = loaded;
                                  (*alive)->PresentGraph();
                                }));
}

void HandwritingAnalysisPresenter::PresentGraph() {
  if (!graphPresenter) return;
  const Engine::DateTime today = Engine::DateTime::Today();
  auto* view = TypedView();
  // A load that yields no model clears the lines, so the graph of an earlier profile does not stay
  // on screen.
  if (!model) {
    graphPresenter->PresentGraphData({});
    if (view) view->ShowNoData(true);
    return;
  }
  // Accuracy comes first and speed second, both over the same seven days and the same category.
  std::vector<Model::Graph::GraphDataModel> series = {
      PrewritingAnalysisMapper::ToGraphDataAccuracy(*model, today, 7, weekStartDay, category),
      PrewritingAnalysisMapper::ToGraphDataSpeed(*model, today, 7, weekStartDay, category)};
  // One point above zero in either line counts as written. Accuracy 0, 0, 0.4 with speed all 0
  // hides the notice; zeros in both lines show it.
  bool written = false;
  for (const auto& line : series)
    for (float point : line.DataPoints) written = written || point > 0;
  graphPresenter->PresentGraphData(series);
  if (view) view->ShowNoData(!written);
}

void HandwritingAnalysisPresenter::Profile_ValueChanged(const std::string& profileID) {
  PresentGraphForProfile(profileID);
}

void HandwritingAnalysisPresenter::ToggleGroupPresenter_ItemSelected(const std::string& id) {
  const PrewritingCategory chosen = PrewritingAnalysisMapper::CategoryOfKey(id);
  // Choosing the current category again draws nothing. Another one needs no load, because the
  // model is filtered by category when it is drawn.
  if (chosen == category) return;
  category = chosen;
  PresentGraph();
}

void HandwritingAnalysisView::PlaceDataSelector(IView* selector) {
  // An unset container falls back to the view's own transform, so the selector still gets a
  // parent.
  if (selector) selector->SetParent(selectorContent ? selectorContent.Get() : transform());
}

void HandwritingAnalysisView::ShowNoData(bool shown) {
  if (noDataObject) noDataObject->SetActive(shown);
}

void HandwritingAnalysisView::PlaceGraph(IView* graph) {
  if (graph) graph->SetParent(graphContent ? graphContent.Get() : transform());
}

// ---- The page ----

TabPageSetup WritingAnalysisPresenter::Setup() {
  TabPageSetup setup;
  setup.pageId = Presentation::Enums::PageId::HandwritingAnalysis;
  setup.contract = "writing";
  return setup;
}

}  // namespace VazDashboard
