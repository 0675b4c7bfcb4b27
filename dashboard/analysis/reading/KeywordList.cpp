#include "dashboard/analysis/reading/KeywordList.h"

#include "dashboard/core/StringExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/widgets/DynamicBgColorLabel.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/input/EventSystem.h"
#include "platform/input/UIEvent.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

namespace Detail = Repository::ProgramProgressDetail;

namespace {

std::string LT(const std::string& key) { return Localization::Localization::LT(key); }

template <class T>
Engine::Task<> Ended(Engine::Task<T> task) {
  co_await task;
}

}  // namespace

std::vector<KeywordGroup> GroupModels(Services::IKeywordProficiencyGrouper& grouper,
                                      const WordModels& words) {
  std::vector<Model::WordStatisticsModel> values;
  for (const auto& word : words) values.push_back(*word);
  std::vector<bool> used(words.size(), false);
  std::vector<KeywordGroup> out;
  for (const auto& group : grouper.Group(values)) {
    KeywordGroup shared{group.Proficiency, group.Title, group.Color, {}};
    // Each grouped keyword is the next unused object of the same word, so the order holds.
    for (const auto& keyword : group.Keywords)
      for (std::size_t i = 0; i < words.size(); ++i)
        if (!used[i] && words[i]->Word == keyword.Word) {
          used[i] = true;
          shared.keywords.push_back(words[i]);
          break;
        }
    out.push_back(std::move(shared));
  }
  return out;
}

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

bool KeywordGroupListItemPresenter::AllScheduled() const {
  for (const auto& word : model.keywords)
    if (!word->ScheduledForReteach) return false;
  return true;
}

void KeywordGroupListItemPresenter::SetModel(KeywordGroup group) {
  model = std::move(group);
  auto* view = TypedView();
  std::string count;
  if (!StringExtensions::TryFormat(LT(WordCountFormatID), count, model.keywords.size())) count.clear();
  if (view) view->SetTitle(LT(model.title), count, model.color);
  keywordToLabelMap.clear();
  if (labelPool) IPoolExtensions::Union(*labelPool, model.keywords.size(), labels);
  for (std::size_t i = 0; i < model.keywords.size() && i < labels.size(); ++i) {
    const WordModel word = model.keywords[i];
    auto& label = labels[i];
    label->SetText(word->Word);
    label->SetSelected(word->ScheduledForReteach);
    label->SetSelectedListener([this, word](bool) { ModifySchedule({word}, !word->ScheduledForReteach); });
    keywordToLabelMap[word] = label;
    if (view) view->AddKeyword(label->View());
  }
  if (view) view->SetScheduleToggle(AllScheduled());
}

void KeywordGroupListItemPresenter::ScheduleButtonClicked() {
  ModifySchedule(model.keywords, !AllScheduled());
}

void KeywordGroupListItemPresenter::ModifySchedule(const WordModels& words, bool add) {
  if (reschedule) reschedule(words, add);
}

void KeywordGroupListItemPresenter::ScheduleChanged(const WordModels& changed) {
  if (auto* view = TypedView()) view->SetScheduleToggle(AllScheduled());
  for (const auto& word : changed)
    if (auto found = keywordToLabelMap.find(word); found != keywordToLabelMap.end())
      found->second->SetSelected(word->ScheduledForReteach);
}

void KeywordGroupListItemPresenter::Show() {
  BasePresenter::Show();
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

// ---- page ----

KeywordListPresenter::KeywordListPresenter(IKeywordListView* view, ProfileIDValue profileID,
                                           std::shared_ptr<Configuration::IProgramConfigRegistry> programs,
                                           std::shared_ptr<Detail::IProgramProgressDetailRepository> details,
                                           std::shared_ptr<Services::IKeywordProficiencyGrouper> grouper,
                                           std::shared_ptr<IPool<KeywordGroupListItemPresenter>> groupPool,
                                           std::shared_ptr<ToggleGroupPresenter> programSelector)
    : BasePresenter(view),
      profileID(std::move(profileID)),
      programs(std::move(programs)),
      details(std::move(details)),
      grouper(std::move(grouper)),
      groupPool(std::move(groupPool)),
      programSelector(std::move(programSelector)) {
  if (this->programs && !this->programs->Entries().empty()) {
    auto first = this->programs->Entries().front();
    for (const auto& entry : this->programs->Entries())
      if (entry && first && entry->Order() < first->Order()) first = entry;
    program = first;
    if (program && program->ID() && this->programSelector)
      this->programSelector->SetSelected(*program->ID(), false);
  }
  if (view && this->programSelector) view->PlaceProgramSelector(this->programSelector->TypedView());
}

KeywordListPresenter::~KeywordListPresenter() {
  if (selectorSubscription && programSelector) programSelector->RemoveItemSelected(*selectorSubscription);
}

std::optional<std::string> KeywordListPresenter::ProgramID() const {
  return program ? program->ID() : std::nullopt;
}

void KeywordListPresenter::Show() {
  BasePresenter::Show();
  if (programSelector) {
    programSelector->Show();
    if (!selectorSubscription)
      selectorSubscription = programSelector->AddItemSelected(
          [this](const std::string& id) { ProgramSelector_ItemSelected(id); });
  }
  ExecuteAsync(Display());
}

void KeywordListPresenter::Hide() {
  BasePresenter::Hide();
  if (programSelector) {
    programSelector->Hide();
    if (selectorSubscription) programSelector->RemoveItemSelected(*selectorSubscription);
  }
  selectorSubscription.reset();
}

void KeywordListPresenter::ProgramSelector_ItemSelected(const std::string& id) {
  if (ProgramID() == id) return;
  program = programs ? programs->Get(id) : nullptr;
  if (!program)
    Debug::LogError("Couldn't find an entry in the programConfigRegistry for programID [" + id + "].");
  ExecuteAsync(Display());
}

Engine::Task<> KeywordListPresenter::Display() {
  const auto programID = ProgramID();
  if (!programID || !details) return Engine::Task<>::CompletedTask();
  const std::string profile = profileID ? profileID->Value() : std::string();
  const Model::ProfileProgramID key(profile.empty() ? std::nullopt : std::optional<std::string>(profile),
                                    programID);
  std::weak_ptr<int> alive = lifetime;
  return Ended(ThenOnMainThread(details->GetAsync(key, std::nullopt, 0, std::nullopt, std::nullopt),
                                [this, alive, profile, programID](const Detail::Detail& detail) {
                                  if (alive.expired()) return;
                                  if (!detail)
                                    Debug::LogError(
                                        "Failed to get detailed progress info for profile ID [" + profile +
                                        "], program ID [" + *programID +
                                        "].IProgramProgressDetailRepository returned a null result.");
                                  CreateGroups(detail ? ToSharedModels(detail->WordStats) : WordModels{});
                                }));
}

void KeywordListPresenter::CreateGroups(const WordModels& words) {
  const auto groups = grouper ? GroupModels(*grouper, words) : std::vector<KeywordGroup>{};
  if (groupPool) IPoolExtensions::Union(*groupPool, groups.size(), items);
  auto* view = TypedView();
  for (std::size_t i = 0; i < groups.size() && i < items.size(); ++i) {
    items[i]->SetModel(groups[i]);
    items[i]->Show();
    if (view) view->AddKeywordGroup(items[i]->TypedView());
  }
}

// ---- views ----

void KeywordListView::AddKeywordGroup(IKeywordGroupListItemView* group) {
  if (!group) return;
  group->SetParent(groupContainer ? groupContainer.Get() : transform());
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void KeywordListView::PlaceProgramSelector(IToggleGroupView* selector) {
  if (selector) selector->SetParent(programSelectorContainer ? programSelectorContainer.Get() : transform());
}

void KeywordGroupListItemView::SetTitle(const std::string& title, const std::string& wordCount,
                                        Engine::Color color) {
  if (titleText) titleText->SetText(title);
  setScheduledColor = color;
  if (wordCountLabel) {
    wordCountLabel->SetText(wordCount);
    wordCountLabel->SetBgColor(color);
  }
  if (verticalLineImage) verticalLineImage->SetColor(color);
}

void KeywordGroupListItemView::AddKeyword(IView* label) {
  if (label) label->SetParent(keywordContainer ? keywordContainer.Get() : transform());
}

void KeywordGroupListItemView::SetScheduleToggle(bool on) {
  if (titleText) titleText->SetColor(on ? setScheduledColor : defalutColor);
  if (scheduleToggle) scheduleToggle->SetIsOnWithoutNotify(on);
}

void KeywordGroupListItemView::Awake() {
  if (scheduleButton) scheduleButton->onClick.AddListener([this] { clicked.Raise(); });
}

void KeywordListKeywordLabelView::SetText(const std::string& text) {
  if (label) label->SetText(text);
}

void KeywordListKeywordLabelView::SetSelected(bool selected) {
  if (toggle) toggle->SetIsOnWithoutNotify(selected);
}

bool KeywordListKeywordLabelView::IsSelected() const { return toggle && toggle->isOn(); }

void KeywordListKeywordLabelView::SetFontSize(int size) {
  if (label) label->SetFontSize(size);
}

void KeywordListKeywordLabelView::SetColor(Engine::Color color) {
  if (label) label->SetColor(color);
}

void KeywordListKeywordLabelView::Awake() {
  if (selectButton)
    selectButton->onClick.AddListener([this] {
      if (onSelected) onSelected(!IsSelected());
    });
}

}  // namespace VazDashboard
