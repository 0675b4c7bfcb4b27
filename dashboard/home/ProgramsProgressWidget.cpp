/*
 * Turns the selected profile's progress into one completion share per registry program, and turns
 * a tap on a chart back into a program. Showing the presenter subscribes it to the profile ID and
 * the view's clicks and starts a load; the answer becomes a vector in registry order, which goes
 * through the view and the carousel to the items by index. A tap travels the other way as an
 * index, through ItemClicked and programClicked to View_ProgramClicked. Both paths need the
 * carousel's items in registry order.
 */
#include "dashboard/home/ProgramsProgressWidget.h"

#include <exception>
#include <map>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/home/ProgramsProgressSnapScroller.h"
#include "dashboard/home/ProgramsProgressWidgetItem.h"
#include "dashboard/widgets/PieChart.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

ProgramsProgressWidgetPresenter::ProgramsProgressWidgetPresenter(
    IProgramsProgressWidgetView* view, ProfileIDValue liveProfileID,
    std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
    std::shared_ptr<Repository::ProgramProgress::IProfileProgressRepository> repository,
    ProgramAction milestonesPageNavigator)
    : BasePresenter(view),
      liveProfileID(std::move(liveProfileID)),
      programConfigRegistry(std::move(programConfigRegistry)),
      profileProgressRepository(std::move(repository)),
      milestonesPageNavigator(std::move(milestonesPageNavigator)) {}

// Covers a presenter destroyed while still shown: the profile ID would otherwise keep a handler
// bound to a dead object. After Hide the flag is false and there is nothing to remove.
ProgramsProgressWidgetPresenter::~ProgramsProgressWidgetPresenter() {
  if (subscribed && liveProfileID)
    liveProfileID->RemoveValueChanged({this, &ProgramsProgressWidgetPresenter::OnProfileChanged});
}

void ProgramsProgressWidgetPresenter::RefreshProgressAsync() {
  if (!profileProgressRepository || !liveProfileID) return;
  const std::string id = liveProfileID->Value();
  // The weak copy expires with the presenter, so a late answer can tell that `this` is gone. It
  // has to be tested before any member is read.
  std::weak_ptr<int> alive = lifetime;
  auto apply = [this, alive, id](const std::shared_ptr<const Model::ProfileProgressModel>& progress) {
    // A child selected since gets its own answer; this one is dropped.
    if (alive.expired() || !liveProfileID || liveProfileID->Value() != id) return;
    if (!progress) {
      Debug::LogError("profileProgressRepository returned a null result for profile ID [" + id + "].");
      return;
    }
    // The map points into progress, so it must not outlive it. Models without a program ID share
    // the key "", so two of them throw as duplicates just like two equal IDs.
    std::map<std::string, const Model::ProgramProgressModel*> byProgram;
    for (const auto& model : progress->ProgramProgressModels)
      if (!byProgram.emplace(model.ID().ProgramID().value_or(""), &model).second)
        throw Engine::DuplicateKeyException(model.ID().ProgramID().value_or(""));
    std::vector<float> values;
    if (programConfigRegistry)
      for (const auto& program : programConfigRegistry->Entries()) {
        // A program without a progress model still gets a value, from the empty model; skipping it
        // would shift the later programs onto the wrong charts.
        auto found = byProgram.find(program->ID().value_or(""));
        const auto& model = found != byProgram.end() ? *found->second : *Model::ProgramProgressModel::Empty();
        // 3 of 4 activities gives 0.75; a count of 0 gives 0 instead of a division by zero.
        values.push_back(model.ActivityCount >= 1 ? static_cast<float>(model.CompletedActivityCount) /
                                                        static_cast<float>(model.ActivityCount)
                                                  : 0.0f);
      }
    if (auto* view = TypedView()) view->SetProgress(values);
  };
  // An exception thrown while the load is being started is logged here, so it does not reach Show
  // or the profile change handler.
  try {
    ExecuteAsync(profileProgressRepository->GetAsync(id, false), apply);
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Programs progress: the progress could not be loaded: {0}", e.what());
  }
}

void ProgramsProgressWidgetPresenter::OnProfileChanged(const std::string&) { RefreshProgressAsync(); }

void ProgramsProgressWidgetPresenter::View_ProgramClicked(int index) {
  // The carousel's item count is set apart from the registry, so the index is checked here. With 3
  // entries 0 to 2 pass and 3 throws; without a registry each index throws.
  const auto* entries = programConfigRegistry ? &programConfigRegistry->Entries() : nullptr;
  if (!entries || index < 0 || index >= static_cast<int>(entries->size()))
    throw Engine::ArgumentOutOfRangeException("index", std::to_string(index),
                                              "Program index is out of range.");
  if (milestonesPageNavigator) milestonesPageNavigator((*entries)[static_cast<std::size_t>(index)]);
}

void ProgramsProgressWidgetPresenter::Show() {
  BasePresenter::Show();
  // The flag keeps a repeated Show from adding the handlers twice; the load below still runs on
  // each Show.
  if (!subscribed) {
    subscribed = true;
    if (liveProfileID)
      liveProfileID->AddValueChanged({this, &ProgramsProgressWidgetPresenter::OnProfileChanged});
    if (auto* view = TypedView())
      clickID = view->AddProgramClicked([this](int index) {
        // An index out of range is logged here and does not unwind into the event that raised the
        // click.
        try {
          View_ProgramClicked(index);
        } catch (const std::exception& e) {
          Debug::LogException(e);
        }
      });
  }
  RefreshProgressAsync();
}

// Undoes what Show connected and clears the flag, so a second call does nothing and the next Show
// connects again.
void ProgramsProgressWidgetPresenter::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (liveProfileID)
    liveProfileID->RemoveValueChanged({this, &ProgramsProgressWidgetPresenter::OnProfileChanged});
  if (auto* view = TypedView()) view->RemoveProgramClicked(clickID);
}

void ProgramsProgressWidgetPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void ProgramsProgressWidgetItem::SetProgress(float value) {
  if (progressBar) progressBar->SetNormalizedValue(value);
}

void ProgramsProgressWidgetItem::AddListener(std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

void ProgramsProgressSnapScroller::SetProgress(const std::vector<float>& values) {
  // Stops at the shorter list: with 3 items and 2 values the third chart keeps what it showed.
  for (std::size_t i = 0; i < items.size() && i < values.size(); ++i) items[i].SetProgress(values[i]);
}

// Each button captures its item's index by value, so items must be filled and in order before this
// runs; items added later get no listener.
void ProgramsProgressSnapScroller::Awake() {
  SnapScroller::Awake();
  for (std::size_t i = 0; i < items.size(); ++i)
    items[i].AddListener([this, i] { ItemClicked.Invoke(static_cast<int>(i)); });
}

void ProgramsProgressWidgetView::SetProgress(const std::vector<float>& values) {
  if (snapScroller) snapScroller->SetProgress(values);
}

// With 3 items, index 0 shows only the next button, 1 shows both and 2 only the previous one.
// Without a scroller the count is 0 and index 0 hides both.
void ProgramsProgressWidgetView::OnIndexChanged(int index) {
  const int count = snapScroller ? snapScroller->ItemCount() : 0;
  if (previousButton) previousButton->gameObject()->SetActive(index > 0);
  if (nextButton) nextButton->gameObject()->SetActive(index < count - 1);
}

void ProgramsProgressWidgetView::Start() {
  if (viewDetailsButton) viewDetailsButton->onClick.AddListener([] {});
  if (nextButton)
    nextButton->onClick.AddListener([this] {
      if (snapScroller) snapScroller->GoToNextPage();
    });
  if (previousButton)
    previousButton->onClick.AddListener([this] {
      if (snapScroller) snapScroller->GoToPreviousPage();
    });
  if (snapScroller) {
    snapScroller->IndexChanged.AddListener([this](int index) { OnIndexChanged(index); });
    snapScroller->ItemClicked.AddListener([this](int index) { programClicked.Invoke(index); });
  }
  // Sets the buttons for the first page without waiting for an index change.
  OnIndexChanged(0);
}

}  // namespace VazDashboard
