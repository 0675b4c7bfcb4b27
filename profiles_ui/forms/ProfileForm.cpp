/*
 * Carries a profile form between its controls and the profile store. Awake prepares the name
 * field, sliders and information buttons, and later clicks pass through DispatchClick, which
 * closes the form, opens a picker or starts the derived form's save routine. Pickers answer
 * through callbacks that fill in the avatar or the birth text. The store flows do their work in
 * callbacks too: a reload or an accepted edit leads on to the input check, the confirmation, the
 * copy into the record or the hiding of the form. Such callbacks hold a reference to the form and
 * test it first, since the form may be gone by then.
 */
#include "profiles_ui/forms/ProfileForm.h"

#include "accounts/embed/EmbedWebServer.h"
#include "accounts/profiles/ProfileManager.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/InformationBoxPopup.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "masterdata/tables/LessonTopicTables.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/BirthYearPopup.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZInterestIcon.h"
#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"

namespace ProfilesUi {

void ProfileForm::Awake() {
  profilePictures = AvatarPictures::Load();
  if (nameLimitCount) nameLimitCount->SetText(ProfileFormRules::NameCounter("", settings.counterInBytes));
  Engine::Ref<ProfileForm> self(this);
  if (nameInputField) {
    nameInputField->characterLimit = ProfileFormRules::maxNameChar;
    nameInputField->onValueChanged.AddListener([self](const std::string& text) {
      if (self) self->OnValueChangeEvent(text);
    });
  }
  screenTime.weight = 10;
  learningGoal.weight = 5;
  screenTime.Wire();
  learningGoal.Wire();
  screenTime.Zero();
  learningGoal.Zero();
  // Earlier listeners are removed so that one click opens one box. The listener keeps only the
  // pointer to `key`, so the text must outlive the button, as the literals below do.
  auto info = [self](Engine::Button* button, const char* key) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, key] {
      if (self) self->OnClickInfoButton(key);
    });
  };
  info(ScreenTime_info_btn.Get(), "COMMON_SCREENTIME_LIMIT_INFO");
  info(LearningGoal_info_btn.Get(), "COMMON_LEARNING_GOAL_INFO");
  info(ReviewTimeFrquency_info_btn.Get(), "COMMON_REVIEWTIME_FREQ_INFO");
  info(ReviewTimePref_info_btn.Get(), "COMMON_REVIEWTIME_PREF_INFO");
}

void ProfileForm::OnValueChangeEvent(const std::string& text) {
  if (nameLimitCount) nameLimitCount->SetText(ProfileFormRules::NameCounter(text, settings.counterInBytes));
}

// Controls are switched only when the focus differs from `isFocusInputField`, not on every frame.
// The flag starts as false, so an unfocused new form changes nothing here, and the opening steps
// must hide the counter themselves through HideCounter.
void ProfileForm::Update() {
  if (!nameInputField) return;
  bool editing = nameInputField->isFocused();
  if (editing == isFocusInputField) return;
  if (nameInputField->placeholder) nameInputField->placeholder->gameObject()->SetActive(!editing);
  if (nameLimitCount) nameLimitCount->gameObject()->SetActive(editing);
  if (textInputSelected) textInputSelected->SetActive(editing);
  isFocusInputField = editing;
}

void ProfileForm::HideCounter() {
  if (nameLimitCount) nameLimitCount->gameObject()->SetActive(false);
}

bool ProfileForm::ShowPicture(const std::string& name) {
  auto sprite = DefineUtil::GetSprite(profilePictures, name);
  // The sprite is handed on even when it is null; the return value is what lets ShowStoredPicture
  // notice this and fall back.
  if (characterImg) EngineExtension::ChangeSprite(characterImg.Get(), sprite);
  return sprite != nullptr;
}

void ProfileForm::OnEditProfileImgFinish(int index) {
  // The wrapped index serves only the next opening of the picker: with wrapping, index 7 is kept
  // as 1. The file name is derived from the index as received, for example index 4 gives avatar 5.
  avatarIndex = settings.wrapsAvatarIndex ? ProfileFormRules::Mod(index, 6) : index;
  imageFilename = ProfileFormRules::picturesNames()[ProfileFormRules::AvatarNumberOfIndex(index)];
  ShowPicture(imageFilename);
}

void ProfileForm::OpenAvatarPicker() {
  if (!charSelPopup) return;
  Engine::Ref<ProfileForm> self(this);
  charSelPopup->Open(avatarIndex, [self](int index) {
    if (self) self->OnEditProfileImgFinish(index);
  });
}

// The name is set without notifying, so OnValueChangeEvent does not run on opening. `avatarIndex`
// is left alone too; a form that wants the picker to start elsewhere must set it separately.
void ProfileForm::ShowEmptyForm() {
  HideCounter();
  if (nameInputField) nameInputField->SetTextWithoutNotify("");
  if (birthYText) birthYText->SetText("");
  if (birthYPlaceholder) birthYPlaceholder->SetActive(true);
  imageFilename = "vaz_su_img_all_0";
  ShowPicture(imageFilename);
  if (charSelPopup) charSelPopup->gameObject()->SetActive(false);
}

void ProfileForm::ShowStoredProfile(const ProfileInfo& profile, const std::string& birth) {
  HideCounter();
  if (nameInputField) nameInputField->SetTextWithoutNotify(profile.name());
  if (birthYText) birthYText->SetText(birth);
  if (birthYPlaceholder) birthYPlaceholder->SetActive(false);
  // The picture name is rebuilt from the stored number, so avatar number 3 gives the prefix
  // followed by "3". ShowStoredPicture reads `imageFilename`, so this assignment has to come
  // first.
  imageFilename = ProfileFormRules::kPicturePrefix + std::to_string(profile.profileImage_packet());
  ShowStoredPicture();
  if (charSelPopup) charSelPopup->gameObject()->SetActive(false);
}

void ProfileForm::ShowStoredPicture() {
  if (ShowPicture(imageFilename)) return;
  Debug::LogError("Could not find profile image with " + imageFilename +
                  " from profilePictures. Use first image.");
  // Only the displayed sprite falls back; `imageFilename` keeps the name that was not found.
  if (characterImg && !profilePictures.empty()) characterImg->SetSprite(profilePictures.front());
}

Engine::Transform* ProfileForm::FromRoot(std::string_view path) {
  auto slash = path.find('/');
  // For "Canvas/Panel/Name" this finds "Canvas" and then looks up "Panel/Name" below it. Without a
  // slash the position is npos, so the substring is the whole path and the top object itself is
  // returned.
  auto* top = Engine::GameObject::Find(path.substr(0, slash));
  if (!top) return nullptr;
  return slash == std::string_view::npos ? top->transform() : top->transform()->Find(path.substr(slash + 1));
}

bool ProfileForm::HasPicture() const { return characterImg && characterImg->sprite() != nullptr; }

void ProfileForm::OnEditBirthYearFinish(int seconds) {
  if (birthYText) birthYText->SetText(ProfileFormRules::BirthTextOfStamp(seconds));
  if (birthYPlaceholder) birthYPlaceholder->SetActive(false);
}

void ProfileForm::OpenCalendar() {
  if (!birthPopup || !birthYText) return;
  Engine::Ref<ProfileForm> self(this);
  auto finish = [self](int seconds) {
    if (self) self->OnEditBirthYearFinish(seconds);
  };
  auto text = birthYText->text();
  if (text.empty()) {
    birthPopup->Open(CommonExtension::ToLocalizedText("PLEASE_ENTER_YOUR_BORN"), finish,
                     VAZCalendarScrollPopup::InitType::NewProfile_Setting, true);
    return;
  }
  // CalendarStartText first turns the shown text into something that can be parsed, so a birth
  // holding only a year, such as "2019", still opens the calendar on a date.
  auto date = ProfileTexts::ParseDateText(ProfileFormRules::CalendarStartText(text));
  if (!date) {
    // A stored birth that names no date opens the calendar as a form without one does.
    birthPopup->Open(CommonExtension::ToLocalizedText("PLEASE_ENTER_YOUR_BORN"), finish,
                     VAZCalendarScrollPopup::InitType::NewProfile_Setting, true);
    return;
  }
  // This path does not go through Open, so the start date and the callback are assigned by hand.
  // The date has to be in place before the popup is shown.
  birthPopup->timeFromText = *date;
  birthPopup->ShowCalendarScrollPopup(VAZCalendarScrollPopup::InitType::EditProfile);
  birthPopup->birthEditFinish = finish;
}

void ProfileForm::CloseCalendar() {
  if (birthPopup) birthPopup->Close();
}

void ProfileForm::CreateInterestIcons() {
  if (!interestIcon || !interestIconParent) return;
  // Old icons go first so that a repeated call does not double them. Counting down keeps the
  // remaining indices valid even if a child leaves the parent at once. When the table has no
  // entry, the parent stays empty.
  for (int i = interestIconParent->childCount() - 1; i >= 0; --i)
    Engine::Destroy(interestIconParent->GetChild(i)->gameObject());
  auto data = Orvane::MasterTableLearnerInterest::GetInfo(10001);
  if (!data) return;
  Engine::Ref<ProfileForm> self(this);
  for (int number = 0; number < static_cast<int>(data->InterestList.size()); ++number) {
    auto* icon = Engine::Instantiate(interestIcon.Get(), interestIconParent.Get());
    icon->gameObject()->SetActive(true);
    icon->gameObject()->SetName("Interest_" + std::to_string(number));
    // The thumbnail list may be shorter than the interest list: with five interests and three
    // thumbnails, icons 3 and 4 get an empty name instead of a read past the end.
    auto thumb =
        number < static_cast<int>(data->InterestThumb.size()) ? data->InterestThumb[number] : std::string();
    // Selections are keyed by the interest's position as text, so the fourth interest is "3". Here
    // the presence of the key alone marks an icon as selected; its mapped value is not looked at.
    icon->SetIcon(
        number, CommonExtension::ToLocalizedText(data->InterestList[number]), thumb,
        [self](int n, bool selected) {
          if (self) VAZInterestIcon::UpdateSelection(self->selectInterest, n, selected);
        },
        selectInterest.count(std::to_string(number)) != 0);
  }
}

// `isDisableUI` is set in every edition, but the layout changes only in the STEAM edition. The
// flag is not tested here, and each call takes another 640 off the heights (1500 becomes 860, then
// 220), so callers must make the call once per form.
void ProfileForm::DisableUI() {
  isDisableUI = true;
  if (!ProfileApps::IsSteamEdition()) return;
  disableHeightUIsize = 640;
  if (reviewFrquencyToggle) reviewFrquencyToggle->gameObject()->SetActive(false);
  if (reviewTimePrefToggle) reviewTimePrefToggle->gameObject()->SetActive(false);
  for (auto* rect : {whiteBackground.Get(), contentArea.Get()})
    if (rect)
      rect->SetSizeDelta(
          {rect->anchoredPosition().x, rect->sizeDelta().y - static_cast<float>(disableHeightUIsize)});
  if (whiteBackground) {
    // Only the horizontal offsets are replaced. The vertical ones are read back after the resize
    // above, so the reduced height is kept.
    whiteBackground->SetOffsetMin({20.48f, whiteBackground->offsetMin().y});
    whiteBackground->SetOffsetMax({0, whiteBackground->offsetMax().y});
  }
}

// Heights of the hidden rows are added up first and then taken off every resize target: rows of
// 100 and 60 make each target 160 lower. A row without a RectTransform is hidden but adds nothing.
// `initializeLayout` keeps a second call from subtracting again.
void ProfileForm::SetUILayoutByApp() {
  if (initializeLayout || *CommonGlobalStateData::isLumenoVaz) return;
  float height = 0;
  for (auto& object : vazObjects) {
    if (!object) continue;
    object->SetActive(false);
    if (auto* rect = object->GetComponent<Engine::RectTransform>()) height += rect->sizeDelta().y;
  }
  for (auto& rect : resizeRects)
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, rect->sizeDelta().y - height});
  initializeLayout = true;
}

void ProfileForm::OnClickInfoButton(const char* key) { InformationBoxPopup::ShowMessageBox(key); }

void ProfileForm::OnEditBirthYearFinish(const std::string& year) {
  if (birthYText) birthYText->SetText(year);
  if (birthYPlaceholder) birthYPlaceholder->SetActive(false);
}

// The numbers must stay equal to the `CLICK_EVENT` values of the forms, which are cast to int on
// their way here; renumbering one side alone would send clicks to the wrong action.
void ProfileForm::DispatchClick(int event) {
  switch (event) {
    case 1:
      OnClose();
      break;
    case 2:
      OpenAvatarPicker();
      break;
    case 3:
      StartRoutine(SaveFlow());
      break;
    case 4:
      OpenBirthPicker();
      break;
    default:
      break;
  }
}

// Listeners are added without removing earlier ones, so a second call would make each click act
// twice. Buttons still unset at this moment get no listener.
void ProfileForm::WireButtons() {
  Engine::Ref<ProfileForm> self(this);
  auto wire = [self](Engine::Button* button, int event) {
    if (button)
      button->onClick.AddListener([self, event] {
        if (self) self->DispatchClick(event);
      });
  };
  wire(birthYButton.Get(), 4);
  wire(backBtn.Get(), 1);
  wire(editBtn.Get(), 2);
  wire(saveBtn.Get(), 3);
}

void ProfileForm::WriteRenewalSettings(ProfileInfo& record) const {
  record.SetDailyScreenTimeLimit(currScreenTimeValue());
  record.SetDailyLearningGoal(currLearningGoalValue());
  // Without its toggle, a review setting in the record keeps the value it had, while the two
  // slider values are written in every case.
  if (reviewFrquencyToggle) record.SetReviewTimeFrequency(reviewFrquencyToggle->currentSelectFrquency());
  if (reviewTimePrefToggle)
    record.SetReviewTimePreferences(reviewTimePrefToggle->Listening(), reviewTimePrefToggle->Speaking(),
                                    reviewTimePrefToggle->Reading(), reviewTimePrefToggle->Writing());
}

void ProfileForm::OnScrollRefresh() {
  if (scrollRefresh) scrollRefresh();
}

void ProfileForm::OpenYearPicker(std::function<void()> then) {
  if (!birthYearPopup) return;
  Engine::Ref<ProfileForm> self(this);
  // `then` runs after the year is in the birth text, so it can read the new value through
  // BirthText. It is skipped when the form has gone.
  birthYearPopup->Open([self, then](const std::string& year) {
    if (!self) return;
    self->OnEditBirthYearFinish(year);
    if (then) then();
  });
}

void ProfileForm::CloseYearPicker() {
  if (birthYearPopup) birthYearPopup->Close();
}

std::string ProfileForm::NameText() const { return nameInputField ? nameInputField->text() : std::string(); }

std::string ProfileForm::BirthText() const { return birthYText ? birthYText->text() : std::string(); }

// The wait is a fixed 0.2 seconds and is not tied to the end of the reload, so code after a
// co_await of this routine must not assume that either callback has run. Without a store neither
// callback is called, but the wait still happens.
Engine::Routine ProfileForm::OnProfileUpdate(std::function<void()> onSuccess,
                                             std::function<void()> onFailed) {
  if (auto* store = ProfileManager::Instance())
    store->OnUpdateProfile(std::move(onSuccess), std::move(onFailed));
  co_await Engine::WaitForSeconds(0.2f);
}

namespace {

// Built outside the routines, so that the routines' frames hold no lambdas of their own.
std::function<void()> CheckThenAsk(Engine::Ref<ProfileForm> form, const char* question) {
  // The input is checked when the returned function runs, which after a reload means against the
  // reloaded profiles. A failed check ends the save without a question. The form is tested again
  // in the yes callback because it may vanish while the box is open.
  return [form, question] {
    if (!form || !form->OnInputDataCheck()) return;
    MessageBoxPopup::ShowMessageBox(
        CommonExtension::ToLocalizedText(question),
        [form] {
          if (form) form->OnSaveEvent();
        },
        [] {});
  };
}

std::function<void()> ReloadFailedBox(bool reloadScene) {
  return [reloadScene] {
    MessageBoxPopup::ShowMessageBox(
        CommonExtension::ToLocalizedText("PROFILE_UPDATE_ITEM_FAILED"),
        [reloadScene] {
          if (!reloadScene) return;
          if (auto* app = AppNavigator::Instance()) app->ReloadCurrentScene();
        },
        [] {});
  };
}

}  // namespace

Engine::Routine ProfileForm::OnCreateEvent() {
  Engine::Ref<ProfileForm> self(this);
  if (!settings.reloadBeforeCheck) {
    // The function is built and called at once, so this form checks its input against the profiles
    // already loaded.
    CheckThenAsk(self, "POPUP_SUCCESSED_CREATE_PROFILE")();
    co_await Engine::NextFrame();
    co_return;
  }
  // The server update is awaited before the reload starts, so the reload comes after it.
  if (ProfileFormScene::Edition() == AccountType::KoreaEmbed)
    if (auto* server = Common::EmbedWebServer::Instance()) co_await server->Update(false, false);
  bool merrowby = ProfileManager::Instance() && ProfileFormScene::Edition() == AccountType::Merrowby;
  // The choice of reloading the scene is fixed before the store is asked; with false, a yes in the
  // failure box has no further effect.
  co_await OnProfileUpdate(CheckThenAsk(self, "POPUP_SUCCESSED_CREATE_PROFILE"), ReloadFailedBox(merrowby));
  co_await Engine::NextFrame();
}

// Both extra callbacks stay empty outside the Korean embedded edition, so a failed reload there
// leaves the form as it is. Without a store the function returns early and the form also stays
// open.
void ProfileForm::CloseWithReload(std::function<void()> onHidden) {
  std::function<void()> extraSuccess, extraFailure;
  if (ProfileFormScene::Edition() == AccountType::KoreaEmbed) {
    extraSuccess = [] {
      if (auto* app = AppNavigator::Instance())
        app->NextSceneChange(SceneLevel::IntroScene, [] {
          if (auto* root = AppNavigator::Instance()) root->ClearScene();
        });
    };
    extraFailure = [] {
      if (auto* app = AppNavigator::Instance()) app->ReStartApplication();
    };
  }
  auto* store = ProfileManager::Instance();
  if (!store) return;
  Engine::Ref<ProfileForm> self(this);
  store->OnUpdateProfile(
      [self, onHidden, extraSuccess] {
        // The order matters: the form is hidden before the list refresh and `onHidden`, and the
        // scene change comes last because it leads away from the scene these steps work on. If the
        // form has gone, all of them are skipped, the scene change included.
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->OnScrollRefresh();
        if (onHidden) onHidden();
        if (extraSuccess) extraSuccess();
      },
      extraFailure);
}

Engine::Routine ProfileForm::OnEditCheckEvent() {
  Engine::Ref<ProfileForm> self(this);
  co_await OnProfileUpdate(CheckThenAsk(self, "DO_YOU_WANT_TO_EDIT"), ReloadFailedBox(false));
  co_await Engine::NextFrame();
}

namespace {

std::function<void()> AfterEdit(Engine::Ref<ProfileForm> form, ProfileRef stored, ProfileRef edited,
                                std::function<void()> onUpdate, std::function<void()> close) {
  return [form, stored, edited, onUpdate, close] {
    // The copy comes before the form test, so the stored record takes the accepted values even if
    // the form was destroyed meanwhile. Both records must exist; the comparison skips the copy
    // when the caller edited the stored record itself.
    if (stored != edited) *stored = *edited;
    if (!form) return;
    form->ShowPicture(form->imageFilename);
    auto* store = ProfileManager::Instance();
    if (!store) return;
    // `close` runs last, after `onUpdate` and the list refresh. No failure callback is given, so
    // after a failed reload none of the three steps runs, although the record has already been
    // changed.
    store->OnUpdateProfile(
        [form, onUpdate, close] {
          if (!form) return;
          if (onUpdate) onUpdate();
          form->OnScrollRefresh();
          if (close) close();
        },
        nullptr);
  };
}

}  // namespace

Engine::Routine ProfileForm::OnEditEvent(ProfileRef stored, ProfileRef edited, std::function<void()> onUpdate,
                                         std::function<void()> close) {
  if (ProfileFormScene::Edition() == AccountType::KoreaEmbed)
    if (auto* server = Common::EmbedWebServer::Instance()) co_await server->Update(false, false);
  // AfterEdit is passed only as the success callback, so a refused edit leaves `stored` with its
  // old values. The routine ends a frame later whether or not the store has answered.
  if (auto* store = ProfileManager::Instance())
    store->OnEditProfile(edited, AfterEdit(Engine::Ref<ProfileForm>(this), stored, edited, onUpdate, close),
                         nullptr);
  co_await Engine::NextFrame();
}

ProfileRef ProfileForm::StoredProfile(const std::string& profileId) {
  auto* store = ProfileManager::Instance();
  return store ? store->GetProfileUUID(profileId) : nullptr;
}

void ProfileForm::ShowAvatarOf(const std::string& profileId) {
  auto profile = StoredProfile(profileId);
  // Only the picker's starting index is set here; the visible picture comes from
  // ShowStoredProfile. A missing profile counts as avatar number 0.
  avatarIndex = ProfileFormRules::IndexOfAvatarNumber(profile ? profile->profileImage_packet() : 0);
}

}  // namespace ProfilesUi
