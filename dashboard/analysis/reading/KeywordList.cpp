#include "dashboard/analysis/reading/KeywordList.h"

#include "dashboard/analysis/reading/KeywordGroup.h"
#include "dashboard/analysis/reading/KeywordGroupListItem.h"
#include "dashboard/core/IPoolExtensions.h"
#include "dashboard/core/TaskExtensions.h"
#include "dashboard/widgets/ScrollRectWithEvents.h"
#include "engine/debug/Debug.h"

namespace VazDashboard {

namespace Detail = Repository::ProgramProgressDetail;

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

template <class T>
Engine::Task<> Ended(Engine::Task<T> task) {
  co_await task;
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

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

}  // namespace VazDashboard
