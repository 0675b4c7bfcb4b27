/*
 * Carries a profile's details screen from its button clicks to the store's answers. Awake wires
 * the buttons to OnClickEvent, which hands a click to the matching handler. Work that ends later
 * comes back through callbacks that hold an Engine::Ref and test it first, since the screen can be
 * gone by then. A confirmed deletion goes through DeleteProfile into a routine and, once the store
 * reports success, joins the path of the back button in OnClose. Lookups go by profile_ID, so it
 * must be set before OnInitialized or ShowNameAndAvatar runs.
 */
#include "profiles_ui/profiles/ProfileDetails.h"

#include <cmath>

#include "accounts/embed/EmbedWebServer.h"
#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"

namespace ProfilesUi {

namespace {

void ShowBox(const char* key) {
  MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), [] {});
}

}  // namespace

void ProfileDetails::Awake() {
  profilePictures = AvatarPictures::Load();
  Engine::Ref<ProfileDetails> self(this);
  auto wire = [self](Engine::Button* button, CLICK_EVENT event) {
    if (button)
      button->onClick.AddListener([self, event] {
        if (self) self->OnClickEvent(event);
      });
  };
  wire(backBtn.Get(), CLICK_EVENT::BACK);
  wire(editBtn.Get(), CLICK_EVENT::EDIT);
  wire(deleteBtn.Get(), CLICK_EVENT::DELETE);
}

void ProfileDetails::Start() {
  // OnInitialized has no guard of its own; this check keeps Start from asking for the progress
  // again when it was already called directly.
  if (!initialized_) OnInitialized();
}

void ProfileDetails::OnInitialized() {
  initialized_ = true;
  if (progress) progress->SetActive(ProfileApps::IsRhymeApp());
  auto* store = ProfileManager::Instance();
  Engine::Ref<ProfileDetails> self(this);
  // The view handler may be unset. The bar is filled from its callback, not here.
  if (store && store->OnProfileView())
    store->OnProfileView()(profile_ID, [self] {
      if (self) self->UpdateProgress();
    });
  if (hideCharacterPicker_ && charSelPopup) charSelPopup->gameObject()->SetActive(false);
}

std::string ProfileDetails::ProgressText(float value) {
  // Rounding comes before the cast, which alone would cut the fraction: 0.375 gives 37.5 and then
  // "38%", 0.125 gives 12.5 and then "12%".
  return std::to_string(static_cast<long>(std::nearbyint(static_cast<double>(value) * 100))) + "%";
}

void ProfileDetails::UpdateProgress() {
  auto* store = ProfileManager::Instance();
  // The share is that of the running app's identifier; without a store it is 0, which shows an
  // empty bar and "0%".
  float p = store ? store->AppProgress(Engine::Application::Identifier()) : 0;
  if (progressImg) progressImg->SetFillAmount(p);
  if (progressText) progressText->SetText(ProgressText(p));
}

ProfileRef ProfileDetails::ShowNameAndAvatar() {
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->GetProfileUUID(profile_ID) : nullptr;
  // An unknown ID leaves name and picture as they were, and the caller has to handle the null
  // result.
  if (!profile) return nullptr;
  if (nameText) nameText->SetText(profile->name());
  // The older screen fills itself before it is first shown, so before its Awake has run.
  if (profilePictures.empty()) profilePictures = AvatarPictures::Load();
  // Keeps the stored name even when no sprite matches it and the first picture is shown instead.
  imageFilename = profile->profileImage();
  auto sprite = DefineUtil::GetSprite(profilePictures, imageFilename);
  if (!sprite) {
    Debug::LogError("Could not find profile image with " + imageFilename +
                    " from profilePictures. Use first image.");
    if (!profilePictures.empty()) sprite = profilePictures.front();
  }
  if (characterImg) EngineExtension::ChangeSprite(characterImg.Get(), sprite);
  return profile;
}

void ProfileDetails::OnClickEvent(CLICK_EVENT event) {
  switch (event) {
    case CLICK_EVENT::BACK:
      OnClose();
      break;
    case CLICK_EVENT::EDIT:
      OnEditEvent();
      break;
    case CLICK_EVENT::DELETE:
      OnDeleteEvent();
      break;
    default:
      break;
  }
}

void ProfileDetails::OnClose() {
  auto* store = ProfileManager::Instance();
  if (!store) return;
  Engine::Ref<ProfileDetails> self(this);
  // The screen hides in the first callback, so it stays up while the update runs and also when the
  // second one is called instead.
  store->OnUpdateProfile(
      [self] {
        if (!self) return;
        self->OnScrollRefresh();
        self->gameObject()->SetActive(false);
      },
      [] {
        if (auto* root = AppNavigator::Instance()) root->BeforeSceneChange(nullptr);
      });
}

void ProfileDetails::OnEditEvent() {
  if (ProfileApps::IsKoreaEmbedOffline()) return ShowBox("EMBED_KR_NO_NETWORK");
  OpenEditForm();
}

void ProfileDetails::OnDeleteEvent() {
  if (ProfileApps::IsKoreaEmbedOffline()) return ShowBox("EMBED_KR_NO_NETWORK");
  auto* store = ProfileManager::Instance();
  // IsDeleted serves as the permission to delete: on false the user is told so before any question
  // is asked.
  if (!store || !store->IsDeleted()) return ShowBox("CANT_DELETE_PROFILE");
  Engine::Ref<ProfileDetails> self(this);
  MessageBoxPopup::ShowMessageBox(
      CommonExtension::ToLocalizedText("DO_YOU_WANT_PROFILE_DELETE"),
      [self] {
        if (!self) return;
        if (ProfileFormScene::Edition() != AccountType::KoreaEmbed) return self->DeleteProfile();
        MessageBoxPopup::ShowMessageBox(
            CommonExtension::ToLocalizedText("EMBED_KR_DELETE_PROFILE"),
            [self] {
              if (self) self->DeleteProfile();
            },
            [] {});
      },
      [] {});
}

void ProfileDetails::DeleteProfile() {
  auto* store = ProfileManager::Instance();
  if (!store) return;
  // The record is looked up here, before the routine starts, and handed over by reference.
  StartRoutine(OnDeleteEvent(store->GetProfileUUID(profile_ID)));
}

Engine::Routine ProfileDetails::OnDeleteEvent(ProfileRef info) {
  // In the Korean embedded edition the deletion is sent only after the server update has finished.
  if (ProfileFormScene::Edition() == AccountType::KoreaEmbed)
    if (auto* server = Common::EmbedWebServer::Instance()) co_await server->Update(false, false);
  Engine::Ref<ProfileDetails> self(this);
  if (auto* store = ProfileManager::Instance())
    store->OnDeleteProfile(
        info,
        [self] {
          // Leaving through OnClose also reloads the profiles and refreshes the list, so the
          // deleted one does not linger there.
          if (self) self->OnClose();
        },
        [] { ShowBox("PROFILE_DELETE_ITEM_FAILED"); });
  co_await Engine::NextFrame();
}

void ProfileDetails::OnScrollRefresh() { ProfileCell::RefreshList(parentScroll.Get()); }

}  // namespace ProfilesUi
