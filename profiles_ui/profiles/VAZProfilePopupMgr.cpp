/*
 * Joins the profile list to the creation wizard and picks the way out of the scene. Awake installs
 * the list's callbacks, Start decides whether the wizard opens unasked, and OnNext reads the
 * current level to choose between the placement test and the mode choice. Both exits go through
 * hooks held by ProfileManager, and an unset hook means no scene change.
 */
#include "profiles_ui/profiles/VAZProfilePopupMgr.h"

#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/popups/LoadingPopup.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupV2.h"
#include "profiles_ui/profiles/VAZSelectProfilePopup.h"

namespace ProfilesUi {

void VAZProfilePopupMgr::Awake() {
  Engine::Ref<VAZProfilePopupMgr> self(this);
  if (!SelectProfilePopup) return;
  SelectProfilePopup->OnAddEvent = [self] {
    if (self && self->CreateProfilePopup) self->CreateProfilePopup->Open();
  };
  SelectProfilePopup->OnNextEvent = [self] {
    if (self) self->OnNext();
  };
}

void VAZProfilePopupMgr::Start() {
  if (SelectProfilePopup) SelectProfilePopup->Open();
  *ProfileManager::ShowOnboardingLevelPopup = false;
  auto* store = ProfileManager::Instance();
  // A single profile is not enough: it must also be current, carry the guest name and have level
  // 0. With two profiles, or a guest at level 10, only the list shows.
  if (!store || store->GetList().size() != 1) return;
  auto current = store->CurrentProfile();
  if (current && current->name() == kGuestName && current->englishLevel_packet() == 0 && CreateProfilePopup)
    CreateProfilePopup->Open();
}

void VAZProfilePopupMgr::OnNext() {
  auto* store = ProfileManager::Instance();
  auto current = store ? store->CurrentProfile() : nullptr;
  if (current && current->englishLevel_packet() != 0) return LeaveForModeChoice(this);
  if (auto& next = *ProfileManager::OnNextPlacementTestScene) next();
}

void VAZProfilePopupMgr::LeaveForModeChoice(Engine::MonoBehaviour* fallback) {
  Engine::Ref<Engine::MonoBehaviour> fallbackHost(fallback);
  LoadingPopup::Show([fallbackHost] {
    // The host is looked up when the loading popup calls back, not when it is requested. The Ref
    // to the fallback is tested then too, as that object may be gone by that time.
    Engine::MonoBehaviour* host = dynamic_cast<Engine::MonoBehaviour*>(AppNavigator::Instance());
    if (!host) host = fallbackHost.Get();
    if (host) host->StartRoutine(GoOnAfterLoading());
  });
}

// Static, so the routine touches no hub member after its wait and does not depend on which hub
// started it.
Engine::Routine VAZProfilePopupMgr::GoOnAfterLoading() {
  co_await Engine::WaitForSeconds(1);
  if (auto& next = *ProfileManager::OnCreateProfileNextScene) next(nullptr);
}

}  // namespace ProfilesUi
