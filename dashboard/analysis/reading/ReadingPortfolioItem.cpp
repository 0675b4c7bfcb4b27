/*
 * Ties one row of the list to its keyword model, the two scheduler popups and the row's button.
 * The presenter copies the model's fields into the view as text, and a click only passes the model
 * on through the reschedule callback. The mark is redrawn when a popup reports a changed schedule,
 * so the row does not flip it itself. Subscriptions last from Show to Hide or destruction, and the
 * view part skips widgets that are not set.
 */
#include "dashboard/analysis/reading/ReadingPortfolioItem.h"

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/core/UITask.h"
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

// ---- row ----

ReadingPortfolioItemPresenter::ReadingPortfolioItemPresenter(
    IReadingPortfolioItemView* view, std::shared_ptr<KeywordSchedulerPresenter> addScheduler,
    std::shared_ptr<KeywordSchedulerPresenter> removeScheduler, KeywordReschedulerAction reschedule)
    : BasePresenter(view),
      addScheduler(std::move(addScheduler)),
      removeScheduler(std::move(removeScheduler)),
      reschedule(std::move(reschedule)) {}

// The subscribed handlers capture this, so a row destroyed while still shown has to take them back
// first.
ReadingPortfolioItemPresenter::~ReadingPortfolioItemPresenter() { Unsubscribe(); }

// Zero quizzes are caught before the division. With 3 right of 8 the share is 37.5 and the text
// "38%"; with 1 of 8 it is 12.5 and the text "12%".
std::string ReadingPortfolioItemPresenter::SuccessText(const Model::WordStatisticsModel& word) {
  if (word.QuizedTotalCount < 1) return "--";
  const float share =
      static_cast<float>(word.QuizedCorrectCount) / static_cast<float>(word.QuizedTotalCount) * 100.0f;
  return Engine::Format("{0}%", static_cast<int>(std::nearbyint(share)));  // halves to even
}

void ReadingPortfolioItemPresenter::PresentKeyword(WordModel word) {
  model = std::move(word);
  Render();
}

void ReadingPortfolioItemPresenter::Render() {
  auto* view = TypedView();
  // A row without a model or view is left untouched, so Render may be called before a keyword is
  // set.
  if (!model || !view) return;
  view->SetKeyword(model->Word);
  view->SetTestedColumnValue(Engine::Format("{0}", model->QuizedTotalCount));
  view->SetHeardColumnValue(Engine::Format("{0}", model->ExposedAudioCount));
  view->SetSeenColumnValue(Engine::Format("{0}", model->ExposedTextCount));
  view->SetScheduled(model->ScheduledForReteach);
  view->SetSuccessColumnValue(SuccessText(*model));
}

void ReadingPortfolioItemPresenter::Show() {
  BasePresenter::Show();
  // The click id doubles as the mark that this row is subscribed, so a second Show without a Hide
  // adds no second set of handlers.
  if (clickSubscription) return;
  auto changed = [this](const WordModels& words) { ScheduleChanged(words); };
  if (addScheduler) addSubscription = addScheduler->AddOnKeywordScheduleChanged(changed);
  if (removeScheduler) removeSubscription = removeScheduler->AddOnKeywordScheduleChanged(changed);
  if (auto* view = TypedView())
    clickSubscription = view->AddRescheduleOnClick([this] {
      // The model is read at click time, so a row given another keyword acts on the current one.
      // The flag is the opposite of the present state: a scheduled word asks for removal, an
      // unscheduled one for adding.
      if (model) Reschedule({model}, !model->ScheduledForReteach);
    });
  else
    clickSubscription = -1;
}

void ReadingPortfolioItemPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void ReadingPortfolioItemPresenter::Unsubscribe() {
  if (addSubscription && addScheduler) addScheduler->RemoveOnKeywordScheduleChanged(*addSubscription);
  if (removeSubscription && removeScheduler)
    removeScheduler->RemoveOnKeywordScheduleChanged(*removeSubscription);
  // A negative id is the marker Show leaves when there was no view, so there is no handler to
  // remove.
  if (clickSubscription && *clickSubscription >= 0)
    if (auto* view = TypedView()) view->RemoveRescheduleOnClick(*clickSubscription);
  // Clearing the ids makes a repeated call harmless and lets the next Show subscribe again.
  addSubscription.reset();
  removeSubscription.reset();
  clickSubscription.reset();
}

// Both popups report here with the words they changed, and a row whose model is not among them
// skips the redraw.
void ReadingPortfolioItemPresenter::ScheduleChanged(const WordModels& changed) {
  if (ContainsModel(changed, model)) Render();
}

bool ReadingPortfolioItemView::Scheduled() const {
  return rescheduleCheckmark && rescheduleCheckmark->activeSelf();
}

void ReadingPortfolioItemView::SetScheduled(bool scheduled) {
  if (rescheduleCheckmark) rescheduleCheckmark->SetActive(scheduled);
  if (rescheduleText) rescheduleText->SetText(scheduled ? addedCaption : addCaption);
}

std::string ReadingPortfolioItemView::Read(const Engine::Text* text) {
  return text ? text->text() : std::string();
}

void ReadingPortfolioItemView::Write(Engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void ReadingPortfolioItemView::Awake() {
  if (rescheduleButton) rescheduleButton->onClick.AddListener([this] { rescheduleClicked.Raise(); });
}

}  // namespace VazDashboard
