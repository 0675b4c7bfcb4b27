/*
 * Connects the weekly page wiring to the view: the constructor hands the wiring its settings and
 * two hooks, then places the selector, the tiles and the time graph. Show registers the two level
 * buttons, starts the wiring and selects the time graph, in that order; Hide and OnViewDestroyed
 * undo the registration. Button clicks go from the view's events to the wiring, and graphs come
 * back through the hooks to the view.
 */
#include "dashboard/home/DailyMetrics.h"

#include "dashboard/widgets/ProgramToggle.h"
#include "dashboard/widgets/TimeAndWordsReportWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace VazDashboard {

namespace {

WeeklyPageSetup<TimeAndWordsReportWidgetPresenter> Setup() {
  WeeklyPageSetup<TimeAndWordsReportWidgetPresenter> setup;
  setup.showTileNumber = [](TimeAndWordsReportWidgetPresenter& tile, int graph) {
    // Graph 0 shows the time and hides the word count; graph 1 does the reverse. An index other
    // than TimeGraphIndex counts as words.
    const bool time = graph == DailyMetricsPresenter::TimeGraphIndex;
    tile.SetTimeSpentVisible(time);
    tile.SetWordCountVisible(!time);
  };
  setup.presentsByLevel = true;
  setup.fullScreenOnTap = true;
  setup.programOnProfileChange = [](const Model::ProfileProgramID& selected) -> std::optional<std::string> {
    // A key without a program becomes the all-programs id, so the optional returned here holds a
    // value in both cases.
    return selected.ProgramID().value_or(ProgramTogglePresenter::AllProgramsID);
  };
  return setup;
}

}  // namespace

// The selector is copied into the wiring, not moved like the other arguments, because the body
// still needs it to place its view. The hooks ask for the view on each call, so they do nothing
// once there is none.
DailyMetricsPresenter::DailyMetricsPresenter(
    IDailyMetricsView* view,
    std::shared_ptr<Repository::DailyMetrics::IDailyMetricsReportRepository> repository,
    Repository::Profile::LiveValue<std::string> profileIdLiveData,
    std::shared_ptr<TimeGraphPresenter> timeGraphPresenter,
    std::shared_ptr<KeywordGraphPresenter> keywordGraphPresenter,
    std::shared_ptr<const Statistics> statistics, std::shared_ptr<DateRangeSelectorPresenter> dateSelector,
    std::shared_ptr<ItemPickerPresenter> dateRangePicker)
    : BasePresenter(view),
      wiring(Setup(), std::move(repository), std::move(profileIdLiveData), std::move(timeGraphPresenter),
             std::move(keywordGraphPresenter), std::move(statistics), dateSelector,
             std::move(dateRangePicker),
             Wiring::Hooks{[this](int, IView* graph) {
                             if (auto* v = TypedView()) {
                               v->DisplayGraph(graph);
                               // Sets the marking of the buttons to by-level for the graph just
                               // displayed; it does not itself invoke byLevelClicked.
                               v->SelectByLevel();
                             }
                           },
                           [this] {
                             if (auto* v = TypedView()) v->ToggleGraphFullScreen();
                           }}) {
  if (!view) return;
  if (dateSelector) view->SetDateRangePresenter(dateSelector->View());
  std::vector<IView*> tiles;
  for (const auto& tile : wiring.Tiles())
    if (tile) tiles.push_back(tile->View());
  view->PlaceStatisticsContent(tiles);
  wiring.WithGraph(TimeGraphIndex, [view](const auto& time) { view->DisplayGraph(time->View()); });
}

DailyMetricsPresenter::~DailyMetricsPresenter() { UnsubscribeView(); }

std::string DailyMetricsPresenter::ProgramToggleProgramID() const {
  return wiring.SelectedMetricID().ProgramID().value_or(ProgramTogglePresenter::AllProgramsID);
}

// A repeated call while visible returns at once, which keeps the graph and full-screen state the
// user has chosen. A fresh opening goes back to the time graph in its normal place.
void DailyMetricsPresenter::Show() {
  if (IsVisible()) return;
  BasePresenter::Show();
  // One id stands for both registrations, which works because they are added and removed together.
  // The test relies on listener ids being zero or more.
  if (auto* view = TypedView(); view && allLevelsID < 0) {
    byLevelID = view->AddByLevelButtonClicked([this] { wiring.PresentByLevel(true); });
    allLevelsID = view->AddAllLevelsButtonClicked([this] { wiring.PresentByLevel(false); });
  }
  wiring.Show();
  SelectTimeSpent();
  if (auto* view = TypedView()) view->ResetGraphFullScreen();
}

void DailyMetricsPresenter::Hide() {
  BasePresenter::Hide();
  UnsubscribeView();
  wiring.Hide();
}

void DailyMetricsPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  UnsubscribeView();
  wiring.Unsubscribe();
}

// Called from Hide, OnViewDestroyed and the destructor; the first call resets the ids to -1 and
// later ones return early. The ids are reset even without a view, so the next Show can register
// again.
void DailyMetricsPresenter::UnsubscribeView() {
  if (allLevelsID < 0) return;
  if (auto* view = TypedView()) {
    view->RemoveAllLevelsButtonClicked(allLevelsID);
    view->RemoveByLevelButtonClicked(byLevelID);
  }
  allLevelsID = byLevelID = -1;
}

void DailyMetricsView::PlaceStatisticsContent(const std::vector<IView*>& presenters) {
  if (!statisticsContent) return;
  for (auto* view : presenters)
    if (view) view->SetParent(statisticsContent);
}

void DailyMetricsView::DisplayGraph(IView* graph) {
  // Remembered before the null test, so passing null also makes a later toggle move nothing.
  displayedGraph = HeldView<IView>(graph);
  if (!graph) return;
  if (Engine::Transform* parent = isFullScreen ? fullScreenContent : graphContent) graph->SetParent(parent);
}

void DailyMetricsView::SetDateRangePresenter(IView* dateSelector) {
  if (dateSelector && dateRangeContent) dateSelector->SetParent(dateRangeContent);
}

void DailyMetricsView::ToggleGraphFullScreen() {
  // Flipped first, since the lines below choose by the new value: from false, the graph goes to
  // fullScreenContent and the area is switched on. A missing container leaves the graph where it
  // is.
  isFullScreen = !isFullScreen;
  if (auto* graph = displayedGraph.Get())
    if (Engine::Transform* parent = isFullScreen ? fullScreenContent : graphContent) graph->SetParent(parent);
  // The container's parent is switched, not the container, so whatever else lies under that parent
  // appears and disappears with the graph.
  if (fullScreenContent)
    if (auto* area = fullScreenContent->parent()) area->gameObject()->SetActive(isFullScreen);
}

void DailyMetricsView::ResetGraphFullScreen() {
  if (isFullScreen) ToggleGraphFullScreen();
}

// This and SelectAllLevels each set both buttons, so one is marked and the other is not.
void DailyMetricsView::SelectByLevel() {
  if (byLevelButton) byLevelButton->SetSelected(true);
  if (allLevelsButton) allLevelsButton->SetSelected(false);
}

void DailyMetricsView::SelectAllLevels() {
  if (allLevelsButton) allLevelsButton->SetSelected(true);
  if (byLevelButton) byLevelButton->SetSelected(false);
}

void DailyMetricsView::Start() {
  // A second call would otherwise go through the listener setup again.
  if (started) return;
  started = true;
  if (allLevelsButton)
    allLevelsButton->SetClickListener([this] {
      // The marking changes before the event, so handlers run with the buttons already in their
      // new state.
      SelectAllLevels();
      allLevelsClicked.Invoke();
    });
  if (byLevelButton)
    byLevelButton->SetClickListener([this] {
      SelectByLevel();
      byLevelClicked.Invoke();
    });
}

}  // namespace VazDashboard
