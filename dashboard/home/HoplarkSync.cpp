/*
 * Keeps one switch in step with a flag in the selected child's settings. Showing the presenter
 * subscribes it to the view and to the selected profile and starts a load; each later change of
 * profile starts another. An answer sets the switch and records whose flag it shows, and a click
 * is saved under that recorded profile. Subscriptions end on hiding, on the view's destruction or
 * with the presenter, whichever comes first.
 */
#include "dashboard/home/HoplarkSync.h"

#include "dashboard/core/TaskExtensions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

HoplarkSyncPresenter::HoplarkSyncPresenter(
    IHoplarkSyncView* view, Repository::Profile::LiveValue<std::string> selectedProfileID,
    std::shared_ptr<Repository::Profile::IProfileSettingsRepository> profileSettingsRepository)
    : BasePresenter(view),
      selectedProfileID(std::move(selectedProfileID)),
      profileSettingsRepository(std::move(profileSettingsRepository)) {}

// The view's handlers and the profile subscription hold a plain this, so they must be gone before
// the object is.
HoplarkSyncPresenter::~HoplarkSyncPresenter() { Unsubscribe(); }

void HoplarkSyncPresenter::Show() {
  BasePresenter::Show();
  // A second Show without a Hide between must not add the handlers again, or one click would be
  // handled twice. The load further down runs on every Show.
  if (!subscribed) {
    subscribed = true;
    if (auto* view = TypedView()) {
      closeID = view->AddOnCloseButton([this] { View_OnCloseButton(); });
      toggleID = view->AddOnClickToggle([this](bool isOn) { View_OnClickToggle(isOn); });
    }
    if (selectedProfileID) selectedProfileID->AddValueChanged({this, &HoplarkSyncPresenter::Load});
  }
  const std::string current = selectedProfileID ? selectedProfileID->Value() : std::string();
  // Gives a click made before the first answer a profile to be stored under. A value from an
  // earlier showing is kept, because the switch still shows that child's flag until the load
  // answers.
  if (shownProfileID.empty()) shownProfileID = current;
  Load(current);
}

void HoplarkSyncPresenter::Hide() {
  BasePresenter::Hide();
  Unsubscribe();
}

void HoplarkSyncPresenter::OnViewDestroyed() {
  BasePresenter::OnViewDestroyed();
  Unsubscribe();
}

void HoplarkSyncPresenter::Unsubscribe() {
  // Reached from Hide, from the view's destruction and from the destructor; only the first call
  // after a Show does the work.
  if (!subscribed) return;
  subscribed = false;
  if (auto* view = TypedView()) {
    view->RemoveOnCloseButton(closeID);
    view->RemoveOnClickToggle(toggleID);
  }
  // The same object and method pair as in Show identifies the subscription to remove.
  if (selectedProfileID) selectedProfileID->RemoveValueChanged({this, &HoplarkSyncPresenter::Load});
}

// A load that answers after another child was selected is dropped.
void HoplarkSyncPresenter::Load(const std::string& profileID) {
  if (!profileSettingsRepository) return;
  // Weak, so the pending answer does not prolong the presenter's life but can tell whether it has
  // ended.
  std::weak_ptr<int> alive = lifetime;
  ExecuteAsync(ThenOnMainThread(
      profileSettingsRepository->GetProfileSettings(profileID),
      [this, alive, profileID](const std::shared_ptr<Model::ProfileSettingsModel>& settings) {
        // Must come first: the lines after it read members, which are gone if the presenter is.
        if (alive.expired()) return;
        if (selectedProfileID && selectedProfileID->Value() != profileID) return;
        // Set together with the switch, so that a click is stored for the child on display. If A
        // is shown and B is selected, a click before B's answer still goes to A.
        shownProfileID = profileID;
        // A child with no stored settings gets a default model, so the switch does not keep the
        // previous child's state.
        RenderProfileSettings(settings ? *settings : Model::ProfileSettingsModel(profileID));
      }));
}

void HoplarkSyncPresenter::RenderProfileSettings(const Model::ProfileSettingsModel& settings) {
  if (auto* view = TypedView()) view->SetToggleState(settings.HoplarkSync());
}

void HoplarkSyncPresenter::View_OnCloseButton() {
  if (auto* view = TypedView()) view->Hide();
}

// Stored for the child whose flag the switch shows, even when another was selected since.
void HoplarkSyncPresenter::View_OnClickToggle(bool isOn) {
  if (!profileSettingsRepository) return;
  Model::ProfileSettingsModel model(shownProfileID);
  model.SetHoplarkSync(isOn);
  ExecuteAsync(profileSettingsRepository->SaveProfileSettings(model));
}

void HoplarkSyncView::SetToggleState(bool isOn) {
  if (syncToggle) syncToggle->SetIsOn(isOn);
}

void HoplarkSyncView::Start() {
  // Guards against wiring the controls twice, which would raise each event twice per click.
  if (wired) return;
  wired = true;
  // Both close buttons raise the same event, so the presenter needs one handler; a button that is
  // not assigned is skipped.
  for (auto* button : {closeButton1.Get(), closeButton2.Get()})
    if (button) button->onClick.AddListener([this] { onClose.Invoke(); });
  if (syncToggle) syncToggle->onValueChanged.AddListener([this](bool isOn) { onToggle.Invoke(isOn); });
}

void HoplarkSyncView::OnDestroy() {
  BaseView::OnDestroy();
  // Drops whatever handlers are still registered, with the objects they captured.
  onClose.RemoveAllListeners();
  onToggle.RemoveAllListeners();
}

}  // namespace VazDashboard
