/*
 * Loads the vocabulary counts of the selected child and draws them as one line graph. Show
 * subscribes to the profile id and the info button and then requests the data; a later profile
 * change requests it again. The answer comes back on the main thread and goes through RenderGraph
 * to the line graph's presenter. Hide and the destructor both end in Unsubscribe, which does
 * nothing the second time.
 */
#include "dashboard/home/VocabularySize.h"

#include "dashboard/core/TaskExtensions.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

VocabularySizePresenter::VocabularySizePresenter(
    IVocabularySizeView* view, Repository::Profile::LiveValue<std::string> profileIdLiveData,
    std::shared_ptr<Repository::VocabularySize::IVocabularySizeRepository> vocabularySizeRepository,
    std::shared_ptr<GraphPresenter> lineGraph, std::function<void()> displayInfoPopup)
    : BasePresenter(view),
      lineGraph(std::move(lineGraph)),
      profileIdLiveData(std::move(profileIdLiveData)),
      vocabularySizeRepository(std::move(vocabularySizeRepository)),
      displayInfoPopup(std::move(displayInfoPopup)) {
  // The parameter of the same name was moved from in the initializer list, so the graph must be
  // read through the member.
  if (view && this->lineGraph) view->PlaceGraph(this->lineGraph->View());
}

VocabularySizePresenter::~VocabularySizePresenter() { Unsubscribe(); }

void VocabularySizePresenter::Show() {
  BasePresenter::Show();
  if (!subscribed) {
    subscribed = true;
    if (profileIdLiveData)
      profileIdLiveData->AddValueChanged({this, &VocabularySizePresenter::RefreshAndRenderDataModel});
    if (auto* view = TypedView())
      infoID = view->AddInfoOnClick([this] {
        if (displayInfoPopup) displayInfoPopup();
      });
  }
  if (lineGraph) lineGraph->Show();
  // Stands outside the subscription guard, so a repeated Show requests the data again; without a
  // live profile id the request carries an empty id.
  RefreshAndRenderDataModel(profileIdLiveData ? profileIdLiveData->Value() : std::string());
}

void VocabularySizePresenter::Hide() {
  BasePresenter::Hide();
  if (lineGraph) lineGraph->Hide();
  Unsubscribe();
}

void VocabularySizePresenter::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView()) view->RemoveInfoOnClick(infoID);
  if (profileIdLiveData)
    profileIdLiveData->RemoveValueChanged({this, &VocabularySizePresenter::RefreshAndRenderDataModel});
}

// An answer for a child no longer selected is dropped.
void VocabularySizePresenter::RefreshAndRenderDataModel(const std::string& profileID) {
  if (!vocabularySizeRepository) return;
  std::weak_ptr<int> alive = lifetime;
  ExecuteAsync(ThenOnMainThread(
      vocabularySizeRepository->GetVocabulary(profileID),
      [this, alive, profileID](const std::shared_ptr<const Model::VocabularySizeModel>& model) {
        // Must come before any member is read: the token expires with the presenter, and a late
        // answer would otherwise use a destroyed object.
        if (alive.expired()) return;
        // If the selection moves from A to B while A's answer is under way, the ids differ and A's
        // counts are not drawn over B's.
        if (profileIdLiveData && profileIdLiveData->Value() != profileID) return;
        RenderGraph(model.get());
      }));
}

std::vector<std::string> VocabularySizePresenter::Labels() {
  std::vector<std::string> labels{ShortTermLabel};
  for (int i = 0; i < 6; ++i) labels.emplace_back(" ");
  labels.emplace_back(LongTermLabel);
  return labels;
}

std::vector<Model::Graph::GraphDataModel> VocabularySizePresenter::GraphData(
    const Model::VocabularySizeModel* model) {
  // No model means no series, while RenderGraph still presents the labels. Counts 3, 5 and 9 give
  // those three data points, highlight indexes 0, 1 and 2, and a column count of 3.
  if (!model) return {};
  Model::Graph::GraphDataModel series;
  for (int64_t count : model->WordCount()) series.DataPoints.push_back(static_cast<float>(count));
  for (int i = 0; i < static_cast<int>(series.DataPoints.size()); ++i) series.HighlightPoints.push_back(i);
  series.StartAtColumnIndex = 0;
  series.ColumnCount = static_cast<int>(series.DataPoints.size());
  return {series};
}

void VocabularySizePresenter::RenderGraph(const Model::VocabularySizeModel* model) {
  if (!lineGraph) return;
  lineGraph->PresentLabels(Labels(), std::nullopt);
  lineGraph->PresentGraphData(GraphData(model));
}

void VocabularySizeView::PlaceGraph(IView* graph) {
  if (graph && graphContent) graph->SetParent(graphContent.Get());
}

void VocabularySizeView::Start() {
  // A second Start would add another listener, and one click would then reach the handlers twice.
  if (wired) return;
  wired = true;
  if (infoButton) infoButton->onClick.AddListener([this] { infoOnClick.Invoke(); });
}

}  // namespace VazDashboard
