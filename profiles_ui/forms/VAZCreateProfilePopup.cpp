/*
 * Runs a stand-alone create form on top of ProfileForm. Awake finds the controls and the two
 * pickers by path, then replaces the buttons' listeners with its own. OnClickEvent handles back
 * and the avatar picker itself and leaves the other events to the base's DispatchClick. Saving
 * hands a new ProfileInfo to the store, and on success OnCreateFinish, if set, receives the
 * closing step to run when it wants.
 */
#include "profiles_ui/forms/VAZCreateProfilePopup.h"

#include "accounts/profiles/ProfileManager.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/forms/VAZChooseProfileImgPopup.h"
#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"

namespace ProfilesUi {

namespace {
constexpr const char* kFrame = "ScrollView/Viewport/Content/Frame/";
// P("NextButtonSlot/btn_Next") gives "ScrollView/Viewport/Content/Frame/NextButtonSlot/btn_Next".
// The close button lies outside the frame, so its path is written in full.
std::string P(const char* path) { return std::string(kFrame) + path; }
}  // namespace

void VAZCreateProfilePopup::Awake() {
  settings.reloadBeforeCheck = false;
  closeBtn = At<Engine::Button>("ScrollView/Viewport/Content/Title/btn_close");
  editBtn = At<Engine::Button>(P("CreateProfileFrameSlot/btn_character/Button"));
  saveBtn = At<Engine::Button>(P("NextButtonSlot/btn_Next"));
  characterImg = At<Engine::Image>(P("CreateProfileFrameSlot/btn_character/Image"));
  nameInputField = At<Engine::InputField>(P("CreateProfileFrameSlot/Student_name/InputField"));
  nameLimitCount = At<Engine::Text>(P("CreateProfileFrameSlot/Student_name/InputField/TextLimit"));
  birthYButton = At<Engine::Button>(P("CreateProfileFrameSlot/Year/box/box_bg"));
  birthYText = At<Engine::Text>(P("CreateProfileFrameSlot/Year/box/box_bg/text"));
  if (auto* placeholder = transform()->Find(P("CreateProfileFrameSlot/Year/box/box_bg/Placeholder")))
    birthYPlaceholder = placeholder->gameObject();
  // The pickers of the popup scene, or of the form's own parent elsewhere.
  auto picker = [this](const char* name) -> Engine::Transform* {
    // The path from the root wins; otherwise a sibling of the form with that name is taken, and a
    // form without a parent gets null.
    if (auto* found = FromRoot(std::string("VAZProfilePopup/") + name)) return found;
    return transform()->parent() ? transform()->parent()->Find(name) : nullptr;
  };
  if (auto* found = picker("Choose_profileimg"))
    ChoooseProfilePopup = found->gameObject()->GetComponent<VAZChooseProfileImgPopup>();
  if (auto* found = picker("BirthYear_Popup"))
    birthYearPopup = found->gameObject()->GetComponent<BirthYearPopup>();
  // The base runs after the lookups, so it finds the controls set, and before the wiring below,
  // which has the last word on the buttons.
  ProfileForm::Awake();
  Engine::Ref<VAZCreateProfilePopup> self(this);
  auto wire = [self](Engine::Button* button, CLICK_EVENT event) {
    if (!button) return;
    // Drops listeners added earlier, so that one press raises one event.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, event] {
      if (self) self->OnClickEvent(event);
    });
  };
  wire(closeBtn.Get(), CLICK_EVENT::BACK);
  wire(backButton.Get(), CLICK_EVENT::BACK);
  wire(editBtn.Get(), CLICK_EVENT::EDIT);
  wire(saveBtn.Get(), CLICK_EVENT::SAVE);
  wire(birthYButton.Get(), CLICK_EVENT::BIRTH_YEAR_EDIT);
  if (ChoooseProfilePopup) ChoooseProfilePopup->gameObject()->SetActive(false);
  CloseYearPicker();
  if (selectName) selectName->SetActive(false);
  ShowPicture("vaz_su_img_all_0");
  ShowBirthState(false);
  // Awake can run inside the SetActive call of Open. The flag then keeps this line from hiding the
  // form that is just being shown; in other cases the form starts hidden.
  if (!opening_) Close();
}

void VAZCreateProfilePopup::ShowBirthState(bool chosen) {
  if (birthStateNone) birthStateNone->SetActive(!chosen);
  if (birthStateEdit) birthStateEdit->SetActive(chosen);
}

void VAZCreateProfilePopup::Open() {
  // The flag must be up before SetActive and down after it, because Awake reads it to tell an
  // opening from a plain load.
  opening_ = true;
  Initialized();
  gameObject()->SetActive(true);
  opening_ = false;
}

void VAZCreateProfilePopup::Initialized() {
  HideCounter();
  // Clearing the name without a change event keeps the field's listeners from reacting to the
  // reset as if it were typing.
  if (nameInputField) nameInputField->SetTextWithoutNotify("");
  if (birthYText) birthYText->SetText("");
  if (birthYPlaceholder) birthYPlaceholder->SetActive(true);
  ShowBirthState(false);
  // This is also the name that goes into the record if no other avatar is picked before saving.
  imageFilename = "vaz_su_img_all_0";
  ShowPicture(imageFilename);
  if (ChoooseProfilePopup) ChoooseProfilePopup->gameObject()->SetActive(false);
  CloseYearPicker();
  screenTime.Wire();
  learningGoal.Wire();
  screenTime.Zero();
  learningGoal.Zero();
  screenTime.Load(defualtScreenTimeValue);
  learningGoal.Load(defualtLearningGoalValue);
}

// Back asks for confirmation before OnClose, and edit opens the picker on this form's avatarIndex.
// The rest travel as plain numbers, so the CLICK_EVENT values must agree with those DispatchClick
// expects.
void VAZCreateProfilePopup::OnClickEvent(CLICK_EVENT event) {
  Engine::Ref<VAZCreateProfilePopup> self(this);
  switch (event) {
    case CLICK_EVENT::BACK:
      MessageBoxPopup::ShowMessageBox(
          CommonExtension::ToLocalizedText("COMMON_POPUP_CANCEL_PROFILE"),
          [self] {
            if (self) self->OnClose();
          },
          [] {});
      break;
    case CLICK_EVENT::EDIT:
      if (ChoooseProfilePopup)
        ChoooseProfilePopup->Open(avatarIndex, [self](int position) {
          if (self) self->OnEditProfileImgFinish(position);
        });
      break;
    default:
      DispatchClick(static_cast<int>(event));
      break;
  }
}

void VAZCreateProfilePopup::OpenBirthPicker() {
  Engine::Ref<VAZCreateProfilePopup> self(this);
  // The birth state switches to chosen only when the year picker reports back, not when it opens.
  OpenYearPicker([self] {
    if (self) self->ShowBirthState(true);
  });
}

bool VAZCreateProfilePopup::OnInputDataCheck() {
  return ProfileFormRules::ShowFailure(ProfileFormRules::CreateInputFailure(
      NameText(), BirthText(), HasPicture(), ProfileManager::Instance()));
}

void VAZCreateProfilePopup::OnEditProfileImgFinish(int position) {
  // The picker reports -1 when nothing is marked; such a number is dropped here and the current
  // picture stays. With six pictures, 0 to 5 pass.
  if (position < 0 || position >= static_cast<int>(profilePictures.size())) return;
  auto& sprite = profilePictures[position];
  if (characterImg) EngineExtension::ChangeSprite(characterImg.Get(), sprite);
  // OnSaveEvent stores this name, so a slot without a sprite leaves the earlier name in place.
  if (sprite) imageFilename = sprite->name();
}

void VAZCreateProfilePopup::OnSaveEvent() {
  auto* store = ProfileManager::Instance();
  if (!store) return;
  // The birth date goes in as the text shown in the form, so no conversion to a time is done here.
  auto record = std::make_shared<ProfileInfo>("", imageFilename, ProfileInfo::Gender::NONE,
                                              ProfileFormRules::TrimmedName(NameText()), BirthText(),
                                              DefineUtil::GetCurrUnixTimeMilliseconds(), 0);
  WriteRenewalSettings(*record);
  Engine::Ref<VAZCreateProfilePopup> self(this);
  store->OnCreateProfile(
      record,
      [self] {
        if (!self) return;
        // The closing step may run long after this callback, for instance once a follow-up page is
        // done, so it tests the form again for itself.
        auto close = [self] {
          if (self) self->OnClose();
        };
        if (self->OnCreateFinish)
          self->OnCreateFinish(close);
        else
          close();
      },
      nullptr);
}

void VAZCreateProfilePopup::OnClose() {
  // With -1 the avatar picker opens without a mark the next time.
  avatarIndex = -1;
  CloseYearPicker();
  Close();
}

void VAZCreateProfilePopup::Close() {
  // Moves the scrolled content back to its origin, so the next opening does not start where the
  // last one was left.
  if (content) content->SetLocalPosition({0, 0, 0});
  gameObject()->SetActive(false);
}

VAZCreateProfilePopup* VAZCreateProfilePopup::Make(Engine::Transform* parent) {
  return ProfileFormScene::MakeStandAloneCreateForm(parent);
}

}  // namespace ProfilesUi
