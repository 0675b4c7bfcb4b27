/*
 * Keeps a set of program bars in step with the selected profile. Showing the presenter loads the
 * progress, listens for a change of profile and hooks the click of each bar; hiding it takes the
 * listener and the hooks away again. A load is asynchronous, and its answer is matched to the bars
 * by program ID.
 */
#include "dashboard/home/LearningPath.h"

#include <unordered_map>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/LearningPathProgressBar.h"
#include "engine/debug/Debug.h"

namespace VazDashboard {

LearningPathPresenter::LearningPathPresenter(
    ILearningPathView* view,
    std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> profileProgressRepository,
    Bars progressBars, Repository::Profile::LiveValue<std::string> profileIdLiveData,
    ProgramConfigAction milestonesPageNavigator)
    : BasePresenter(view),
      profileProgressRepository(std::move(profileProgressRepository)),
      profileIdLiveData(std::move(profileIdLiveData)),
      milestonesPageNavigator(std::move(milestonesPageNavigator)),
      progressBars(std::move(progressBars)) {
  // Reads the member through this->, because the parameter of the same name has been moved from
  // and is empty by now.
  std::vector<IView*> views;
  for (const auto& bar : this->progressBars)
    if (bar && bar->View()) views.push_back(bar->View());
  if (view) view->PlaceProgressBars(views);
}

LearningPathPresenter::~LearningPathPresenter() {
  if (subscribed && profileIdLiveData)
    profileIdLiveData->RemoveValueChanged({this, &LearningPathPresenter::ProfileID_ValueChanged});
}

std::string LearningPathPresenter::ProfileID() const {
  return profileIdLiveData ? profileIdLiveData->Value() : std::string();
}

// A refresh answering for a child no longer selected is dropped.
void LearningPathPresenter::DisplayItems() {
  // A copy is taken so that the answer can be compared with the profile selected when it arrives.
  const std::string profileID = ProfileID();
  if (profileID.empty()) {
    // With no profile selected the bars are reset, so they don't keep the last child's progress.
    for (const auto& bar : progressBars) bar->SetModel(*Model::ProgramProgressModel::Empty());
    return;
  }
  if (!profileProgressRepository) return;
  std::weak_ptr<int> alive = lifetime;
  ExecuteAsync(ThenOnMainThread(
      profileProgressRepository->GetAsync(profileID, false),
      [this, alive, profileID](const std::shared_ptr<const Model::ProfileProgressModel>& result) {
        // The lifetime test must come first: ProfileID() reads this object, which may be gone by
        // then.
        if (alive.expired() || profileID != ProfileID()) return;
        if (!result) {
          Debug::LogError("profileProgressRepository returned a null result for profile ID [" + profileID +
                          "].");
          return;
        }
        std::unordered_map<std::string, const Model::ProgramProgressModel*> byProgram;
        // Entries without a program ID are skipped, and emplace keeps the first of two with the
        // same ID. The pointers lead into result, which outlives the map.
        for (const auto& program : result->ProgramProgressModels)
          if (program.ID().ProgramID()) byProgram.emplace(*program.ID().ProgramID(), &program);
        for (const auto& bar : progressBars) {
          auto found = byProgram.find(bar->ProgramID());
          // A program the answer doesn't mention is shown as empty, not left at its old value.
          bar->SetModel(found != byProgram.end() ? *found->second : *Model::ProgramProgressModel::Empty());
        }
      }));
}

void LearningPathPresenter::ProfileID_ValueChanged(const std::string&) { DisplayItems(); }

void LearningPathPresenter::ProgressBar_Clicked(std::shared_ptr<Configuration::ProgramConfig> program) {
  if (milestonesPageNavigator) milestonesPageNavigator(std::move(program));
}

void LearningPathPresenter::Show() {
  // A second pass would add the click handlers again and lose the ids needed to remove the first
  // ones.
  if (IsVisible()) return;
  BasePresenter::Show();
  DisplayItems();
  if (profileIdLiveData && !subscribed) {
    subscribed = true;
    profileIdLiveData->AddValueChanged({this, &LearningPathPresenter::ProfileID_ValueChanged});
  }
  barClickedIDs.clear();
  for (const auto& bar : progressBars) {
    bar->Show();
    barClickedIDs.push_back(bar->AddClicked([this](std::shared_ptr<Configuration::ProgramConfig> program) {
      ProgressBar_Clicked(std::move(program));
    }));
  }
}

void LearningPathPresenter::Hide() {
  BasePresenter::Hide();
  if (subscribed && profileIdLiveData)
    profileIdLiveData->RemoveValueChanged({this, &LearningPathPresenter::ProfileID_ValueChanged});
  subscribed = false;
  for (std::size_t i = 0; i < progressBars.size(); ++i) {
    // Ids were stored in bar order, so index i pairs them. After a Hide without a Show the list is
    // empty and nothing is removed.
    if (i < barClickedIDs.size()) progressBars[i]->RemoveClicked(barClickedIDs[i]);
    progressBars[i]->Hide();
  }
  barClickedIDs.clear();
}

void LearningPathView::PlaceProgressBars(const std::vector<IView*>& bars) {
  if (!listContainer) return;
  for (auto* bar : bars) bar->SetParent(listContainer.Get());
}

}  // namespace VazDashboard
