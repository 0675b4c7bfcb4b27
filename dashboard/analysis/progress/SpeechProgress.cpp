/*
 * Connects the progress tab's view to the weekly page wiring, which is given the repository,
 * graphs, tiles and date controls. The two graph buttons lead to SelectGraph on the wiring, and a
 * hook passed to it moves the button highlight and displays the graph. The constructor places the
 * tiles and the first graph, Show subscribes and selects the speech count, and Hide undoes the
 * subscriptions. Button ids live in the presenter, while the selected graph is kept by the wiring.
 */
#include "dashboard/analysis/progress/SpeechProgress.h"

#include "dashboard/widgets/SpeechCountAndAccuracyReportWidget.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

namespace {

WeeklyPageSetup<SpeechCountAndAccuracyWidgetPresenter> Setup() {
  WeeklyPageSetup<SpeechCountAndAccuracyWidgetPresenter> setup;
  // A tile shows one of its two numbers at a time: graph 0 shows the speech count and hides the
  // accuracy, graph 1 does the reverse.
  setup.showTileNumber = [](SpeechCountAndAccuracyWidgetPresenter& tile, int graph) {
    const bool count = graph == SpeechProgressView::SpeechCountGraphIndex;
    tile.SetSpeechCountVisible(count);
    tile.SetAccuracyVisible(!count);
  };
  return setup;
}

}  // namespace

SpeechProgressPresenter::SpeechProgressPresenter(
    ISpeechProgressView* view,
    std::shared_ptr<Repository::SpeechScoreDailyMetrics::ISpeechScoreDailyMetricsReportRepository> repository,
    Repository::Profile::LiveValue<std::string> profileIdLiveData,
    std::shared_ptr<SpeechCountGraphPresenter> speechCountGraph,
    std::shared_ptr<AccuracyGraphPresenter> accuracyGraph, std::shared_ptr<const Statistics> statistics,
    std::shared_ptr<DateRangeSelectorPresenter> dateSelector,
    std::shared_ptr<ItemPickerPresenter> dateRangePicker)
    : BasePresenter(view),
      dateSelector(dateSelector),
      wiring(Setup(), std::move(repository), std::move(profileIdLiveData), std::move(speechCountGraph),
             std::move(accuracyGraph), std::move(statistics), std::move(dateSelector),
             std::move(dateRangePicker),
             Wiring::Hooks{[this](int graph, IView* graphView) {
                             // The view is looked up on each call instead of being captured, so
                             // the hook does nothing once there is no view.
                             if (auto* v = TypedView()) {
                               v->HighlightSelectedGraphButton(graph ==
                                                               SpeechProgressView::SpeechCountGraphIndex);
                               v->DisplayGraph(graphView);
                             }
                           },
                           {}}) {
  // The wiring is already built at this point; without a view only the placing of tiles and graph
  // is skipped.
  if (!view) return;
  std::vector<IView*> tiles;
  for (const auto& tile : wiring.Tiles())
    if (tile) tiles.push_back(tile->View());
  view->PlaceStatistcsContent(tiles);
  view->HighlightSelectedGraphButton(true);
  wiring.WithGraph(SpeechProgressView::SpeechCountGraphIndex,
                   [view](const auto& count) { view->DisplayGraph(count->View()); });
}

SpeechProgressPresenter::~SpeechProgressPresenter() { UnsubscribeView(); }

void SpeechProgressPresenter::Show() {
  BasePresenter::Show();
  auto* view = TypedView();
  // Both ids are set and cleared together, so testing one covers both and a repeated Show adds no
  // second handler.
  if (view && speechCountID < 0) {
    speechCountID =
        view->AddSelectSpeechCount([this] { wiring.SelectGraph(SpeechProgressView::SpeechCountGraphIndex); });
    accuracyID =
        view->AddSelectAccuracy([this] { wiring.SelectGraph(SpeechProgressView::AccuracyGraphIndex); });
  }
  wiring.Show();
  if (view && dateSelector) view->SetDateRangePresenter(dateSelector->View());
  // Each Show starts on the speech count, even if accuracy was selected before the page was
  // hidden.
  wiring.SelectGraph(SpeechProgressView::SpeechCountGraphIndex);
}

void SpeechProgressPresenter::Hide() {
  BasePresenter::Hide();
  UnsubscribeView();
  wiring.Hide();
}

void SpeechProgressPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  UnsubscribeView();
  wiring.Unsubscribe();
}

void SpeechProgressPresenter::UnsubscribeView() {
  if (speechCountID < 0) return;
  if (auto* view = TypedView()) {
    view->RemoveSelectSpeechCount(speechCountID);
    view->RemoveSelectAccuracy(accuracyID);
  }
  // Reset even when the view is gone and nothing could be removed, so that the next Show with a
  // view subscribes afresh.
  speechCountID = accuracyID = -1;
}

void SpeechProgressView::PlaceStatistcsContent(const std::vector<IView*>& presenters) {
  if (!statisticsContent) return;
  for (auto* view : presenters)
    if (view) view->SetParent(statisticsContent);
}

void SpeechProgressView::DisplayGraph(IView* graph) {
  // The held graph is replaced even when the new one is null or there is no container; only the
  // reparenting depends on both.
  displayedGraph = HeldView<IView>(graph);
  if (graph && graphContent) graph->SetParent(graphContent);
}

void SpeechProgressView::SetDateRangePresenter(IView* dateSelector) {
  if (dateSelector && dateRangeContent) dateSelector->SetParent(dateRangeContent);
}

void SpeechProgressView::HighlightSelectedGraphButton(bool speechCountSelected) {
  if (speechCountGraphLabel) speechCountGraphLabel->SetSelected(speechCountSelected);
  if (accuracyGraphLabel) accuracyGraphLabel->SetSelected(!speechCountSelected);
}

void SpeechProgressView::Start() {
  // A second run would add the listeners again, and one click would then select the graph twice.
  if (started) return;
  started = true;
  if (speechCountButton) speechCountButton->onClick.AddListener([this] { selectSpeechCount.Invoke(); });
  if (accuracyButton) accuracyButton->onClick.AddListener([this] { selectAccuracy.Invoke(); });
}

}  // namespace VazDashboard
