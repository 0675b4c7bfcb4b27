/*
 * Shows one proficiency group as a row of word labels with a toggle for the whole group. SetModel
 * fills the row from the shared word models and labels of the pool. Taps on a label or the button
 * only send a request through the reschedule callback. The labels and toggle are redrawn when
 * either scheduler reports a change, which the row hears between Show and Hide.
 */
#include "dashboard/analysis/reading/KeywordGroupListItem.h"

#include "dashboard/analysis/reading/KeywordGroup.h"
#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/core/StringExtensions.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {
namespace {

std::string LT(const std::string& key) { return Localization::Localization::LT(key); }

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

// ---- group row ----

KeywordGroupListItemPresenter::KeywordGroupListItemPresenter(
    IKeywordGroupListItemView* view, std::shared_ptr<IPool<LabelPresenter>> labelPool,
    std::shared_ptr<KeywordSchedulerPresenter> addScheduler,
    std::shared_ptr<KeywordSchedulerPresenter> removeScheduler, KeywordReschedulerAction reschedule,
    std::map<WordModel, std::shared_ptr<LabelPresenter>> keywordToLabelMap)
    : BasePresenter(view),
      labelPool(std::move(labelPool)),
      addScheduler(std::move(addScheduler)),
      removeScheduler(std::move(removeScheduler)),
      reschedule(std::move(reschedule)),
      keywordToLabelMap(std::move(keywordToLabelMap)) {}

KeywordGroupListItemPresenter::~KeywordGroupListItemPresenter() { Unsubscribe(); }

// An empty group counts as fully scheduled, so its toggle is on.
bool KeywordGroupListItemPresenter::AllScheduled() const {
  for (const auto& word : model.keywords)
    if (!word->ScheduledForReteach) return false;
  return true;
}

void KeywordGroupListItemPresenter::SetModel(KeywordGroup group) {
  model = std::move(group);
  auto* view = TypedView();
  std::string count;
  // A failed format may leave partial text behind, so the count is blanked instead.
  if (!StringExtensions::TryFormat(LT(WordCountFormatID), count, model.keywords.size())) count.clear();
  if (view) view->SetTitle(LT(model.title), count, model.color);
  // The labels are used again for other words, so old entries would let a change to a former word
  // recolour the wrong label.
  keywordToLabelMap.clear();
  if (labelPool) IPoolExtensions::Union(*labelPool, model.keywords.size(), labels);
  // Checks both sizes, since without a pool the label list may be shorter than the words.
  for (std::size_t i = 0; i < model.keywords.size() && i < labels.size(); ++i) {
    const WordModel word = model.keywords[i];
    auto& label = labels[i];
    label->SetText(word->Word);
    label->SetSelected(word->ScheduledForReteach);
    // The label's own new state is ignored. The flag is read at the time of the tap, so the
    // request is the opposite of what the model says then. The captured pointer keeps the word
    // alive.
    label->SetSelectedListener([this, word](bool) { ModifySchedule({word}, !word->ScheduledForReteach); });
    keywordToLabelMap[word] = label;
    if (view) view->AddKeyword(label->View());
  }
  if (view) view->SetScheduleToggle(AllScheduled());
}

// One unscheduled word is enough to add: with two of three scheduled, the request is to add all
// three. Only a fully scheduled group is removed.
void KeywordGroupListItemPresenter::ScheduleButtonClicked() {
  ModifySchedule(model.keywords, !AllScheduled());
}

void KeywordGroupListItemPresenter::ModifySchedule(const WordModels& words, bool add) {
  if (reschedule) reschedule(words, add);
}

// The map compares pointers, not text, so the schedulers must report the same objects the row was
// given. Words of other groups are not found and are skipped.
void KeywordGroupListItemPresenter::ScheduleChanged(const WordModels& changed) {
  if (auto* view = TypedView()) view->SetScheduleToggle(AllScheduled());
  for (const auto& word : changed)
    if (auto found = keywordToLabelMap.find(word); found != keywordToLabelMap.end())
      found->second->SetSelected(word->ScheduledForReteach);
}

void KeywordGroupListItemPresenter::Show() {
  BasePresenter::Show();
  // A repeated Show would otherwise lose the earlier ids and leave their handlers registered.
  Unsubscribe();
  if (auto* view = TypedView())
    buttonSubscription = view->AddScheduleButtonOnClick([this] { ScheduleButtonClicked(); });
  auto changed = [this](const WordModels& words) { ScheduleChanged(words); };
  if (addScheduler) addSubscription = addScheduler->AddOnKeywordScheduleChanged(changed);
  if (removeScheduler) removeSubscription = removeScheduler->AddOnKeywordScheduleChanged(changed);
}

void KeywordGroupListItemPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void KeywordGroupListItemPresenter::Unsubscribe() {
  if (buttonSubscription)
    if (auto* view = TypedView()) view->RemoveScheduleButtonOnClick(*buttonSubscription);
  if (addSubscription && addScheduler) addScheduler->RemoveOnKeywordScheduleChanged(*addSubscription);
  if (removeSubscription && removeScheduler)
    removeScheduler->RemoveOnKeywordScheduleChanged(*removeSubscription);
  buttonSubscription.reset();
  addSubscription.reset();
  removeSubscription.reset();
}

void KeywordGroupListItemView::SetTitle(const std::string& title, const std::string& wordCount,
                                        Engine::Color color) {
  if (titleText) titleText->SetText(title);
  // Kept for SetScheduleToggle, which paints the title with it, so the title must be set before
  // the toggle, as SetModel does.
  setScheduledColor = color;
  if (wordCountLabel) {
    wordCountLabel->SetText(wordCount);
    wordCountLabel->SetBgColor(color);
  }
  if (verticalLineImage) verticalLineImage->SetColor(color);
}

void KeywordGroupListItemView::AddKeyword(IView* label) {
  // Without a container the label goes directly under the row itself.
  if (label) label->SetParent(keywordContainer ? keywordContainer.Get() : transform());
}

void KeywordGroupListItemView::SetScheduleToggle(bool on) {
  if (titleText) titleText->SetColor(on ? setScheduledColor : defalutColor);
  // Set without notifying, so a state that comes from the model is not taken for a change by the
  // user.
  if (scheduleToggle) scheduleToggle->SetIsOnWithoutNotify(on);
}

void KeywordGroupListItemView::Awake() {
  if (scheduleButton) scheduleButton->onClick.AddListener([this] { clicked.Raise(); });
}

}  // namespace VazDashboard
