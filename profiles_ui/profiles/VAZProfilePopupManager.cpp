/*
 * Connects the profile list, the create form and the level choice through callbacks, so the popups
 * need not know each other. Awake installs the callbacks and Start then opens the list. Whether a
 * profile has a level is read from the store at the moment of the tap, not remembered here.
 */
#include "profiles_ui/profiles/VAZProfilePopupManager.h"

#include "accounts/profiles/ProfileManager.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/VAZCreateProfilePopup.h"
#include "profiles_ui/forms/VAZSelectLevelPopup.h"
#include "profiles_ui/profiles/VAZProfilePopupMgr.h"
#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

namespace ProfilesUi {

void VAZProfilePopupManager::Awake() {
  Engine::Ref<VAZProfilePopupManager> self(this);
  if (SelectProfilePopup) {
    SelectProfilePopup->OnAddEvent = [self] {
      if (!self || !self->CreateProfilePopup) return;
      self->CreateProfilePopup->Initialized();
      self->CreateProfilePopup->gameObject()->SetActive(true);
    };
    SelectProfilePopup->OnNextEvent = [self] {
      if (self) self->OnNext();
    };
  }
  if (CreateProfilePopup)
    CreateProfilePopup->OnCreateFinish = [self](std::function<void()> close) {
      // The form's close step travels with the reload as its completion, so the form stays up
      // until the list has new data. Without a list there is nothing to wait for and the form
      // closes at once.
      if (self && self->SelectProfilePopup)
        self->SelectProfilePopup->OnRefresh(std::move(close));
      else if (close)
        close();
    };
  if (SelectLevelPopup) SelectLevelPopup->Close();
}

void VAZProfilePopupManager::Start() {
  if (SelectProfilePopup) SelectProfilePopup->Open();
  // The flag is static and cleared after use, so the level choice opens by itself for one start
  // only.
  if (*ProfileManager::ShowOnboardingLevelPopup) {
    if (SelectLevelPopup) SelectLevelPopup->Open(VAZSelectLevelPopup::MODE::MODE_MODIFY);
    *ProfileManager::ShowOnboardingLevelPopup = false;
  }
}

void VAZProfilePopupManager::OnNext() {
  auto* store = ProfileManager::Instance();
  auto current = store ? store->CurrentProfile() : nullptr;
  // A missing store or profile counts as having no level, like level 0.
  if (!current || current->englishLevel_packet() == 0) {
    if (SelectLevelPopup) SelectLevelPopup->Open(VAZSelectLevelPopup::MODE::MODE_MODIFY);
    return;
  }
  VAZProfilePopupMgr::LeaveForModeChoice(this);
}

}  // namespace ProfilesUi
