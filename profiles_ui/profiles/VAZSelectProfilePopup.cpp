#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"

void VAZSelectProfilePopup::Awake() {
  Engine::Ref<VAZSelectProfilePopup> self(this);
  auto wire = [self](Engine::Button* button, CLICK_EVENT event) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, event] {
      if (self) self->OnClickEvent(event);
    });
  };
  wire(addButton.Get(), CLICK_EVENT::ADD);
  wire(nextButton.Get(), CLICK_EVENT::NEXT);
  wire(closeButton.Get(), CLICK_EVENT::CLOSE);
}

void VAZSelectProfilePopup::Start() {
  if (ProfileManager::Instance()) ProfileCell::RefreshList(profileScrollView.Get());
}

void VAZSelectProfilePopup::OnRefresh(std::function<void()> completion) {
  auto* store = ProfileManager::Instance();
  if (!store || store->ProfileCount() < 1) return;
  Engine::Ref<VAZSelectProfilePopup> self(this);
  store->OnUpdateProfile(
      [self, completion = std::move(completion)] {
        if (!self) return;
        ProfileCell::RefreshList(self->profileScrollView.Get());
        if (completion) completion();
      },
      nullptr);
}

void VAZSelectProfilePopup::OnClickAdd() {
  auto* store = ProfileManager::Instance();
  if (!store || !store->IsCreated()) {
    MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText("POPUP_NOT_CREATE_PROFILE"), [] {});
    return;
  }
  if (OnAddEvent) OnAddEvent();
}

void VAZSelectProfilePopup::OnClickNext() {
  if (OnNextEvent) OnNextEvent();
}

void VAZSelectProfilePopup::OnClickClose() {
  Engine::Ref<VAZSelectProfilePopup> self(this);
  LoadingPopup::Show([self] {
    // The wait runs on the root object, which outlives the list; the list itself without one.
    Engine::MonoBehaviour* host = dynamic_cast<Engine::MonoBehaviour*>(AppNavigator::Instance());
    if (!host) host = self.Get();
    if (host) host->StartRoutine(CloseAfterLoading());
  });
}

Engine::Routine VAZSelectProfilePopup::CloseAfterLoading() {
  co_await Engine::WaitForSeconds(1);
  auto& next = *ProfileManager::OnCreateProfileNextScene;
  if (!next) co_return;
  if (auto* root = AppNavigator::Instance()) root->ClearScene();
  next(nullptr);
}

void VAZSelectProfilePopup::OnClickEvent(CLICK_EVENT event) {
  switch (event) {
    case CLICK_EVENT::ADD:
      OnClickAdd();
      break;
    case CLICK_EVENT::NEXT:
      OnClickNext();
      break;
    case CLICK_EVENT::CLOSE:
      OnClickClose();
      break;
    default:
      break;
  }
}
