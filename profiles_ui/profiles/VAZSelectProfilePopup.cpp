#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"
#include "web/SignedInSession.h"

namespace ProfilesUi {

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
  ShowWhyEmpty();
}

void VAZSelectProfilePopup::ShowWhyEmpty() {
  if (!emptyText) return;
  auto* store = ProfileManager::Instance();
  bool empty = !store || store->ProfileCount() < 1;
  emptyText->gameObject()->SetActive(empty);
  if (!empty) return;
  // Without a signed-in account (the embedded default) the device has no child's profile to list.
  bool signedIn = !SignedInSession::Current().AccessToken().empty();
  emptyText->SetText(
      CommonExtension::ToLocalizedText(signedIn ? "EMBED_KR_NO_PROFILE" : "POPUP_NO_PROFILE_NOT_LOGIN"));
}

void VAZSelectProfilePopup::OnRefresh(std::function<void()> completion) {
  auto* store = ProfileManager::Instance();
  if (!store || store->ProfileCount() < 1) return;
  Engine::Ref<VAZSelectProfilePopup> self(this);
  store->OnUpdateProfile(
      [self, completion = std::move(completion)] {
        if (!self) return;
        ProfileCell::RefreshList(self->profileScrollView.Get());
        self->ShowWhyEmpty();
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
  // The spinner goes whichever way the list is left: nothing else would ever close it.
  LoadingPopup::Hide();
  auto* root = AppNavigator::Instance();
  auto& next = *ProfileManager::OnCreateProfileNextScene;
  if (!next) {
    // Without the root's next step (the embedded default) the list goes back to where it was opened.
    if (root) root->BeforeSceneChange();
    co_return;
  }
  if (root) root->ClearScene();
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

}  // namespace ProfilesUi
