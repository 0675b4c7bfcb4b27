/*
 * Fetches the keyword counts for the current profile and writes them to the labels and the pie
 * once they are complete. Show first derives the key from the profile, because Refresh takes its
 * copy of that key when it starts. Clicks travel the other way: the view's buttons raise an event
 * carrying a proficiency, and the presenter passes it on to the handlers the page has added.
 */
#include "dashboard/analysis/reading/ReadingProgress.h"

#include "dashboard/analysis/reading/KeywordsProficiencyItem.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "dashboard/widgets/PieChart.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {
namespace {

std::string Count(int value) { return Engine::Format("{0:n0}", value); }

// Awaits the chain and drops its int result, so that Refresh can hand out a task without a value.
Engine::Task<> Ended(Engine::Task<int> task) { co_await task; }

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

ReadingProgressPresenter::ReadingProgressPresenter(
    IReadingProgressView* view, ProfileIDValue liveProfileID,
    std::shared_ptr<Services::IKeywordsProficiencySummarizer> summarizer)
    : BasePresenter(view), liveProfileID(std::move(liveProfileID)), summarizer(std::move(summarizer)) {}

// Undoes the same subscriptions as Hide, for a presenter destroyed while shown. After a Hide both
// marks are clear and nothing is left to do.
ReadingProgressPresenter::~ReadingProgressPresenter() {
  if (profileSubscribed && liveProfileID)
    liveProfileID->RemoveValueChanged({this, &ReadingProgressPresenter::Profile_ValueChanged});
  if (detailSubscription)
    if (auto* view = TypedView()) view->RemoveDetailClicked(*detailSubscription);
}

void ReadingProgressPresenter::Show() {
  BasePresenter::Show();
  if (liveProfileID) {
    // Called by hand once, since the subscription only reports later changes and Refresh below
    // needs the key now.
    Profile_ValueChanged(liveProfileID->Value());
    if (!profileSubscribed)
      liveProfileID->AddValueChanged({this, &ReadingProgressPresenter::Profile_ValueChanged});
    profileSubscribed = true;
  }
  ToUITask(Refresh()).FireAndForgetAsync();
  if (auto* view = TypedView(); view && !detailSubscription)
    detailSubscription = view->AddDetailClicked([this](Model::Proficiency proficiency) {
      // Relays to whoever is registered at the moment of the click, so page handlers can come and
      // go without a new subscription on the view.
      detailButtonActionForAnalysisPresenter.Invoke(proficiency);
    });
}

void ReadingProgressPresenter::Hide() {
  BasePresenter::Hide();
  // The object and method pair must be the same one that was passed to AddValueChanged, as there
  // is no id to remove by.
  if (profileSubscribed && liveProfileID)
    liveProfileID->RemoveValueChanged({this, &ReadingProgressPresenter::Profile_ValueChanged});
  profileSubscribed = false;
  if (detailSubscription)
    if (auto* view = TypedView()) view->RemoveDetailClicked(*detailSubscription);
  detailSubscription.reset();
}

// An empty id becomes nullopt, so "no profile" is not mistaken for a profile with an empty name.
// Only the key changes here; counts are fetched with it at the next Refresh.
void ReadingProgressPresenter::Profile_ValueChanged(const std::string& profileID) {
  profileProgramID = Model::ProfileProgramID::GetForProfile(
      profileID.empty() ? std::nullopt : std::optional<std::string>(profileID));
}

Engine::Task<> ReadingProgressPresenter::Refresh() {
  // The local copy is captured by the continuations and keeps the summarizer alive until the last
  // count is in, even if the presenter goes first.
  auto counts = summarizer;
  if (!counts) return Engine::Task<>::CompletedTask();
  // Copied once so that all three counts belong to the same profile, even if the profile changes
  // between the requests.
  const auto key = profileProgramID;
  // Expires when the presenter is destroyed. The last step tests it before using this; the earlier
  // steps only carry the pointer along. A Hide does not expire it, so a load still running then
  // writes its result.
  std::weak_ptr<int> alive = lifetime;
  return Ended(ThenOnMainThread(counts->GetNewKeywordCount(key), [this, counts, key, alive](int newCount) {
    return ThenOnMainThread(counts->GetShortTermKeywordCount(key),
                            [this, counts, key, alive, newCount](int shortTerm) {
                              return ThenOnMainThread(counts->GetLongTermKeywordCountAsync(key),
                                                      [this, alive, newCount, shortTerm](int longTerm) {
                                                        if (!alive.expired())
                                                          Present(newCount, shortTerm, longTerm);
                                                      });
                            });
  }));
}

void ReadingProgressPresenter::Present(int newCount, int shortTermCount, int longTermCount) {
  auto* view = TypedView();
  if (!view) return;
  view->SetNewKeywordCount(Count(newCount));
  view->SetShortTermKeywordCount(Count(shortTermCount));
  view->SetLongTermKeywordCount(Count(longTermCount));
  // The total is summed from the numbers just loaded, so it agrees with the labels: 3 new, 4
  // short-term and 5 long-term give 12.
  view->SetTotalKeywordCount(Count(newCount + shortTermCount + longTermCount));
  view->SetChartValues(newCount, shortTermCount, longTermCount);
}

// Passes the raw counts as floats, without turning them into shares first.
void ReadingProgressView::SetChartValues(int newCount, int shortTermCount, int longTermCount) {
  if (pieChart)
    pieChart->SetValues({static_cast<float>(newCount), static_cast<float>(shortTermCount),
                         static_cast<float>(longTermCount)});
}

void ReadingProgressView::SetNewKeywordCount(const std::string& text) {
  if (newKeywordsItem.countLabel) newKeywordsItem.countLabel->SetText(text);
}

void ReadingProgressView::SetShortTermKeywordCount(const std::string& text) {
  if (shortTermKeywordsItem.countLabel) shortTermKeywordsItem.countLabel->SetText(text);
}

void ReadingProgressView::SetLongTermKeywordCount(const std::string& text) {
  if (longTermKeywordsItem.countLabel) longTermKeywordsItem.countLabel->SetText(text);
}

void ReadingProgressView::SetTotalKeywordCount(const std::string& text) {
  if (totalKeywordCountLabel) totalKeywordCountLabel->SetText(text);
}

void ReadingProgressView::Awake() {
  const std::pair<KeywordsProficiencyItem*, Model::Proficiency> items[] = {
      {&newKeywordsItem, Model::Proficiency::Exposed},
      {&shortTermKeywordsItem, Model::Proficiency::Practiced},
      {&longTermKeywordsItem, Model::Proficiency::Proficient}};
  for (const auto& [item, proficiency] : items) {
    // A plain copy for the lambdas to capture by value, because the items array is gone when Awake
    // returns while the listeners stay.
    const Model::Proficiency value = proficiency;
    if (item->detailButton)
      item->detailButton->onClick.AddListener([this, value] { detailClicked.Invoke(value); });
    if (item->infoButton) item->infoButton->onClick.AddListener([this, value] { infoClicked.Invoke(value); });
  }
}

}  // namespace VazDashboard
