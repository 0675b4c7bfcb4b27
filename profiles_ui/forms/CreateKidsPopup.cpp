/*
 * Drives the older create form from an empty panel to a stored record. Waking finds the controls
 * and the shared year picker, then wires the buttons; the save flow calls the input check and the
 * save step through their overrides. The store's success callback refreshes the list and closes
 * the form.
 */
#include "profiles_ui/forms/CreateKidsPopup.h"

#include "accounts/profiles/ProfileManager.h"
#include "engine/device/DefineUtil.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/GenderSelect.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileFormScene.h"

namespace ProfilesUi {

void CreateKidsPopup::Awake() {
  ProfileFormScene::FindOlderControls(*this, "Back_btn_createkids");
  if (auto* picker = FromRoot("Canvas/KidsInformation/BirthYear_Popup"))
    birthYearPopup = picker->gameObject()->GetComponent<BirthYearPopup>();
  // Without the full scene path, the picker is looked for beside this panel, which is where Make
  // puts it.
  if (!birthYearPopup && transform()->parent())
    if (auto* sibling = transform()->parent()->Find("BirthYear_Popup"))
      birthYearPopup = sibling->gameObject()->GetComponent<BirthYearPopup>();
  ProfileForm::Awake();
  WireButtons();
  ShowPicture("vaz_su_img_all_0");
}

void CreateKidsPopup::Start() {
  if (started_) return;
  started_ = true;
  Initialized();
}

void CreateKidsPopup::Open() {
  Initialized();
  gameObject()->SetActive(true);
}

void CreateKidsPopup::Initialized() {
  ShowEmptyForm();
  CloseYearPicker();
  if (genderSelect) genderSelect->Apply(ProfileInfo::Gender::NONE);
}

bool CreateKidsPopup::OnInputDataCheck() {
  return ProfileFormRules::ShowFailure(ProfileFormRules::CreateInputFailure(
      NameText(), BirthText(), HasPicture(), ProfileManager::Instance()));
}

void CreateKidsPopup::OnSaveEvent() {
  auto* store = ProfileManager::Instance();
  if (!store) return;
  auto gender = genderSelect ? genderSelect->Current() : ProfileInfo::Gender::NONE;
  // The id is left empty and the creation time is the device clock in milliseconds.
  auto record =
      std::make_shared<ProfileInfo>("", imageFilename, gender, ProfileFormRules::TrimmedName(NameText()),
                                    BirthText(), DefineUtil::GetCurrUnixTimeMilliseconds(), 0);
  // The callback may run after the form is destroyed, so it holds a Ref and tests it before use.
  Engine::Ref<CreateKidsPopup> self(this);
  store->OnCreateProfile(
      record,
      [self] {
        if (!self) return;
        self->OnScrollRefresh();
        self->OnClose();
      },
      nullptr);
}

void CreateKidsPopup::OnClose() {
  avatarIndex = -1;
  CloseYearPicker();
  CloseWithReload(nullptr);
}

CreateKidsPopup* CreateKidsPopup::Make(Engine::Transform* parent) {
  auto* panel = ProfileFormScene::MakeOlderFrame(parent, "CreateKidsInfo", "Back_btn_createkids");
  // An existing picker is reused, so the forms under one hub share it.
  auto* picker = parent->Find("BirthYear_Popup");
  if (!picker) picker = BirthYearPopup::Make(parent)->transform();
  // The picker opens above the hub's forms.
  picker->SetAsLastSibling();
  // Added after the picker exists, because Awake searches for it.
  return panel->AddComponent<CreateKidsPopup>();
}

}  // namespace ProfilesUi
