/*
 * Fills in the steps that the shared ProfileForm leaves to this create form: its first reset, the
 * input check, the saving and the closing. Start empties the form once, and each close empties it
 * again through the reload callback, so Open has only to show it. Saving builds a ProfileInfo from
 * the fields and hands it to the store, whose success callback either moves on to the next scene
 * or goes back.
 */
#include "profiles_ui/forms/VAZCreateKidsPopup_new.h"

#include "accounts/embed/EmbedWebServer.h"
#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/forms/VAZSelectLevelPopup.h"

namespace ProfilesUi {

void VAZCreateKidsPopup_new::Awake() {
  // Set before ProfileForm::Awake so that the base already finds it during its own setup.
  settings.counterInBytes = true;
  ProfileForm::Awake();
  WireButtons();
  ShowPicture("vaz_su_img_all_0");
}

void VAZCreateKidsPopup_new::Start() {
  // The guard keeps a second Start from wiping what has been entered.
  if (started_) return;
  started_ = true;
  Initialized();
}

void VAZCreateKidsPopup_new::Open() { gameObject()->SetActive(true); }

void VAZCreateKidsPopup_new::Initialized() {
  ShowEmptyForm();
  CloseYearPicker();
  if (birthPopup) birthPopup->gameObject()->SetActive(false);
  if (selectLevelPopup) selectLevelPopup->Close();
  currProfileSelectLevel = 0;
  screenTime.Load(defualtScreenTimeValue);
  learningGoal.Load(defualtLearningGoalValue);
  // Choices left in this list would be written into the next record by OnSaveEvent.
  selectInterest.clear();
  SetUILayoutByApp();
  if (!isDisableUI) DisableUI();
  CreateInterestIcons();
}

bool VAZCreateKidsPopup_new::OnInputDataCheck() {
  return ProfileFormRules::ShowFailure(ProfileFormRules::CreateInputFailure(
      NameText(), BirthText(), HasPicture(), ProfileManager::Instance()));
}

// Gives 0 both when the text control is missing and when its text yields no birth time.
int VAZCreateKidsPopup_new::GetBirthTime() const {
  return birthYText ? ProfileFormRules::GetBirthTime(birthYText->text()).value_or(0) : 0;
}

void VAZCreateKidsPopup_new::OnSaveEvent() {
  auto* store = ProfileManager::Instance();
  if (!store) return;
  auto name = ProfileFormRules::TrimmedName(nameInputField ? nameInputField->text() : "");
  auto record = std::make_shared<ProfileInfo>("", imageFilename, ProfileInfo::Gender::NONE, name,
                                              GetBirthTime(), DefineUtil::GetCurrUnixTimeMilliseconds(), 0);
  if (!selectInterest.empty()) record->SetInterestList(selectInterest);
  WriteRenewalSettings(*record);
  Engine::Ref<VAZCreateKidsPopup_new> self(this);
  store->OnCreateProfile(
      record,
      [self] {
        // The store answers through a callback, and the form may be gone by then.
        if (!self) return;
        if (auto& next = *ProfileManager::OnCreateProfileNextProfilePopupScene) {
          // With a next-scene hook set, the current scene is cleared first and the hook runs after
          // it; without one the form leaves by its own back event.
          if (auto* app = AppNavigator::Instance()) app->ClearScene();
          next();
        } else {
          self->OnClickEvent(CLICK_EVENT::BACK);
        }
        self->OnScrollRefresh();
      },
      nullptr);
}

void VAZCreateKidsPopup_new::OnClose() {
  // Forgets the chosen avatar, so the next child does not start from it.
  avatarIndex = -1;
  CloseYearPicker();
  CloseCalendar();
  Engine::Ref<VAZCreateKidsPopup_new> self(this);
  CloseWithReload([self] {
    if (self) self->Initialized();
  });
}

VAZCreateKidsPopup_new* VAZCreateKidsPopup_new::Make(Engine::Transform* parent) {
  return ProfileFormScene::MakeCreateForm(parent);
}

}  // namespace ProfilesUi
