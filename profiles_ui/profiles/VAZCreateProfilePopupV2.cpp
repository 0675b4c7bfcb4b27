#include "profiles_ui/profiles/VAZCreateProfilePopupV2.h"

#include "accounts/profiles/ProfileManager.h"
#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"
#include "profiles_ui/profiles/VAZChooseInterestPopup.h"
#include "profiles_ui/profiles/VAZCreateProfilePopupName.h"

namespace ProfilesUi {

const std::vector<std::string>& VAZCreateProfilePopupV2::picturesNames() {
  static const std::vector<std::string> names{"vaz_su_img_all_0", "vaz_su_img_all_1", "vaz_su_img_all_2",
                                              "vaz_su_img_all_3", "vaz_su_img_all_4", "vaz_su_img_all_5"};
  return names;
}

void VAZCreateProfilePopupV2::Open() {
  if (vazCreateProfilePopupName) vazCreateProfilePopupName->Init();
  if (vazCalendarPopup) vazCalendarPopup->Init();
  if (vazChooseInterestPopup) vazChooseInterestPopup->Init();
  Engine::Ref<VAZCreateProfilePopupV2> self(this);
  if (vazChooseProfileImgPopup)
    vazChooseProfileImgPopup->Open(0, [self](int avatar) {
      if (self) self->OpenProfileNamePopup(avatar);
    });
  gameObject()->SetActive(true);
}

void VAZCreateProfilePopupV2::OpenProfileNamePopup(int avatar) {
  avataridx = avatar;
  Engine::Ref<VAZCreateProfilePopupV2> self(this);
  if (vazCreateProfilePopupName)
    vazCreateProfilePopupName->Open(avatar, [self](const std::string& name) {
      if (self) self->OpenBirthPopup(name);
    });
}

void VAZCreateProfilePopupV2::OpenBirthPopup(const std::string& name) {
  profileName = name;
  Engine::Ref<VAZCreateProfilePopupV2> self(this);
  if (vazCalendarPopup)
    vazCalendarPopup->Open(
        name,
        [self](int seconds) {
          if (self) self->birthSaveFinish(seconds);
        },
        VAZCalendarScrollPopup::InitType::NewProfile, false);
}

void VAZCreateProfilePopupV2::birthSaveFinish(int seconds) {
  birthTimeStamp = seconds;
  Engine::Ref<VAZCreateProfilePopupV2> self(this);
  if (vazChooseInterestPopup)
    vazChooseInterestPopup->Open(profileName, [self](const std::map<std::string, int>& selection) {
      if (self) self->chooseInterestNextFinish(selection);
    });
}

void VAZCreateProfilePopupV2::chooseInterestNextFinish(const std::map<std::string, int>& selection) {
  selectInterestList = selection;
  createProfile();
}

void VAZCreateProfilePopupV2::createProfile() {
  int avatar = avataridx >= 0 && avataridx < static_cast<int>(picturesNames().size()) ? avataridx : 0;
  auto record =
      std::make_shared<ProfileInfo>("", picturesNames()[avatar], ProfileInfo::Gender::NONE, profileName,
                                    birthTimeStamp, DefineUtil::GetCurrUnixTimeMilliseconds(), 0);
  record->SetInterestList(selectInterestList);
  // The name and avatar are reset once the profile is made (OnCreated), not before the request:
  // a refused creation keeps the child on the interest step, whose continue would otherwise
  // create a profile with an empty name.
  auto* store = ProfileManager::Instance();
  if (!store) return;
  auto latestBefore = store->LatestCreateProfileID();
  Engine::Ref<VAZCreateProfilePopupV2> self(this);
  store->OnCreateProfile(
      record,
      [self, record, latestBefore] {
        if (self) self->OnCreated(record, latestBefore);
      },
      nullptr);
}

void VAZCreateProfilePopupV2::OnCreated(ProfileRef record, std::string latestBefore) {
  auto* store = ProfileManager::Instance();
  if (!store) return;
  // The store reports some refusals (an error code of the server) as a success: the profile
  // counts as made only when the store holds it.
  ProfileRef made;
  if (record && !record->profile_ID().empty() && store->IsProfile(record->profile_ID()))
    made = store->GetProfileUUID(record->profile_ID());
  else if (auto latest = store->LatestCreateProfileID(); latest != latestBefore && store->IsProfile(latest))
    made = store->GetProfileUUID(latest);
  // Without a new profile no test starts: it would store its level on another child's profile.
  if (!made) {
    Debug::LogWarning("VAZCreateProfilePopupV2: the store holds no new profile");
    return;
  }
  profileName.clear();
  avataridx = 0;
  // The placement test stores its level on the current profile: the new one.
  auto current = store->CurrentProfile();
  if (!current || current->profile_ID() != made->profile_ID())
    store->SetCurrentProfile(made, nullptr, nullptr);
  if (auto& next = *ProfileManager::OnNextPlacementTestScene) next();
}

}  // namespace ProfilesUi
