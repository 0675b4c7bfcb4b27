/*
 * Adds a model's words to the reteach schedule or removes them, through a popup whose buttons
 * raise events that the presenter hears only while shown. Write serves both directions: it sends
 * the words to the scheduler, and only if that does not throw does it set the flags, tell the
 * listeners and hide the popup.
 */
#include "dashboard/widgets/KeywordScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/debug/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace VazDashboard {

WordModels ToSharedModels(const std::vector<Model::WordStatisticsModel>& words) {
  WordModels out;
  out.reserve(words.size());
  // Each word is copied, so later flag changes on the shared models do not reach the input vector.
  for (const auto& word : words) out.push_back(std::make_shared<Model::WordStatisticsModel>(word));
  return out;
}

bool ContainsModel(const WordModels& models, const WordModel& model) {
  // Compares pointers, not words: an equal copy of a model is not found, and null never is.
  return model && std::find(models.begin(), models.end(), model) != models.end();
}

KeywordSchedulerPresenter::KeywordSchedulerPresenter(IKeywordSchedulerView* view,
                                                     std::shared_ptr<Services::IKeywordScheduler> scheduler)
    : InformationPopupPresenter(view), scheduler(std::move(scheduler)) {
  WhileShown(&IKeywordSchedulerView::AddAddOnClick, &IKeywordSchedulerView::RemoveAddOnClick,
             [this] { View_AddToSchedule(); });
  WhileShown(&IKeywordSchedulerView::AddRemoveOnClick, &IKeywordSchedulerView::RemoveRemoveOnClick,
             [this] { View_RemoveFromSchedule(); });
  WhileShown(&IKeywordSchedulerView::AddCloseOnClick, &IKeywordSchedulerView::RemoveCloseOnClick,
             [this] { Hide(); });
}

void KeywordSchedulerPresenter::Write(bool add) {
  std::vector<std::string> words;
  for (const auto& word : model)
    if (word) words.push_back(word->Word);
  try {
    if (scheduler) add ? scheduler->AddToSchedule(words) : scheduler->RemoveFromSchedule(words);
  } catch (const std::exception& e) {
    // Nothing was written: no flag changes and the popup stays open to retry or close.
    Debug::LogError(std::string("The keyword schedule could not be written: ") + e.what());
    return;
  }
  const WordModels changed = model;  // listeners may set another model
  // Flags are set before the event, so listeners already see the new state.
  for (const auto& word : changed)
    if (word) word->ScheduledForReteach = add;
  scheduleChanged.Invoke(changed);
  Hide();
}

void KeywordSchedulerView::Awake() {
  if (addScheduleButton) addScheduleButton->onClick.AddListener([this] { addClicked.Raise(); });
  if (removeScheduleButton) removeScheduleButton->onClick.AddListener([this] { removeClicked.Raise(); });
  if (closeButton) closeButton->onClick.AddListener([this] { closeClicked.Raise(); });
}

}  // namespace VazDashboard
