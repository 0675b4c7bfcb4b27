/*
 * Loads one stored profile into the older edit form and sends back what changed. Open remembers
 * the profile id and the update callback, and later steps look the record up again by that id
 * instead of holding on to it. Saving compares the form with the record first, then starts the
 * server edit on a copy.
 */
#include "profiles_ui/forms/EditKidsPopup.h"

#include "accounts/profiles/ProfileManager.h"
#include "engine/debug/Debug.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/GenderSelect.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileFormScene.h"

namespace ProfilesUi {

void EditKidsPopup::Awake() {
  // The controls must be found before the buttons among them can be wired.
  ProfileFormScene::FindOlderControls(*this, "Back_btn_editkids");
  ProfileForm::Awake();
  WireButtons();
}

void EditKidsPopup::Open(const std::string& profileID, std::function<void()> onUpdate) {
  profile_ID = profileID;
  ShowAvatarOf(profile_ID);
  OnUpdate = std::move(onUpdate);
  // Shown first: a form never shown has not found its controls yet, and would load nothing.
  gameObject()->SetActive(true);
  Initialized();
}

void EditKidsPopup::Initialized() {
  auto profile = StoredProfile(profile_ID);
  // With no record for the id, the fields are left as they were.
  if (!profile) return;
  ShowStoredProfile(*profile, profile->birthYear());
  CloseYearPicker();
  if (genderSelect) genderSelect->Apply(profile->gender());
}

bool EditKidsPopup::OnInputDataCheck() {
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->GetProfileUUID(profile_ID) : nullptr;
  return ProfileFormRules::ShowFailure(ProfileFormRules::EditInputFailure(
      NameText(), BirthText(), HasPicture(), profile ? profile->name() : std::string(), store));
}

void EditKidsPopup::OnSaveEvent() {
  auto stored = StoredProfile(profile_ID);
  if (!stored) return;
  auto gender = genderSelect ? genderSelect->Current() : stored->gender();
  auto birth = BirthText();
  auto name = ProfileFormRules::TrimmedName(NameText());
  // All four values must match for the form to close without a request. The name is compared after
  // trimming, so "Mia " equals a stored "Mia".
  if (gender == stored->gender() && stored->birthYear() == birth && stored->name() == name &&
      stored->profileImage() == imageFilename)
    return OnClose();

  // The edit is made on a copy; the stored record takes it once the store has accepted it.
  auto edited = std::make_shared<ProfileInfo>(*stored);
  edited->SetProfileGender(static_cast<int>(gender));
  try {
    // If the text cannot be read as a number, the copy keeps the stored year and the rest of the
    // edit continues.
    edited->SetProfileBirthYear(std::stoi(birth));
  } catch (const std::exception&) {
    // The text itself stays out of the message, because logs must not reveal a child's birth year.
    Debug::LogError("EditKidsPopup: the birth text is not a year");
  }
  edited->SetProfileName(name);
  edited->SetSelectProfileImage(imageFilename);
  Engine::Ref<EditKidsPopup> self(this);
  // The form closes from the callback, so a refused edit leaves it open with its entries.
  StartRoutine(OnEditEvent(stored, edited, OnUpdate, [self] {
    if (self) self->OnClose();
  }));
}

void EditKidsPopup::OnClose() {
  avatarIndex = -1;
  CloseYearPicker();
  gameObject()->SetActive(false);
}

EditKidsPopup* EditKidsPopup::Make(Engine::Transform* parent) {
  auto* panel = ProfileFormScene::MakeOlderFrame(parent, "EditKidsInfo", "Back_btn_editkids");
  auto* form = panel->AddComponent<EditKidsPopup>();
  auto* picker = parent->Find("BirthYear_Popup");
  form->birthYearPopup =
      picker ? picker->gameObject()->GetComponent<BirthYearPopup>() : BirthYearPopup::Make(parent);
  // The picker opens above the hub's forms.
  form->birthYearPopup->transform()->SetAsLastSibling();
  return form;
}

}  // namespace ProfilesUi
