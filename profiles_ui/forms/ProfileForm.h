#pragma once
// What the create and edit forms of both generations share: the name field with its counter and
// focus, the avatar picture and the character picker, the birth text with the calendar or the year
// picker, the gender selector, the two sliders, the review widgets, the interest icons and the
// information buttons, and the store flows: save with a reload before the check, close with a
// reload, and sending an edit. A form leaves the controls it does not have unset; the forms differ
// by the settings below and by their own steps.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "accounts/profiles/IProfileManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/AvatarPictures.h"
#include "profiles_ui/forms/ProfileSlider.h"

namespace ProfilesUi {

class BirthYearPopup;
class CharSelectPopup;
class GenderSelect;
class VAZCalendarScrollPopup;
class VAZEnglishLevelSelector;
class VAZInterestIcon;
class VAZReviewFrquencyToggle;
class VAZReviewPreferencesToggle;
class VAZSelectLevelPopup;

class ProfileForm : public Engine::MonoBehaviour {
 public:
  // The table of differences between the forms.
  struct Settings {
    bool counterInBytes = false;    // the renewal create form counts UTF-8 bytes
    bool reloadBeforeCheck = true;  // the stand-alone create form checks at once
    bool wrapsAvatarIndex = false;  // the edit forms keep the picker's index within the six avatars
  };

  Settings settings;
  AvatarPictures::Sprites profilePictures;
  Engine::Ref<Engine::Button> backBtn, editBtn, saveBtn, birthYButton;
  Engine::Ref<Engine::InputField> nameInputField;
  Engine::Ref<Engine::Text> nameLimitCount, birthYText;
  Engine::Ref<Engine::GameObject> birthYPlaceholder;
  Engine::Ref<Engine::Image> characterImg;
  Engine::Ref<CharSelectPopup> charSelPopup;
  Engine::Ref<VAZCalendarScrollPopup> birthPopup;
  Engine::Ref<BirthYearPopup> birthYearPopup;
  Engine::Ref<GenderSelect> genderSelect;
  // The name field's highlight, shown while the name is edited.
  Engine::Ref<Engine::GameObject> textInputSelected;
  // The hub's refresh of its profile list, when the form has one.
  std::function<void()> scrollRefresh;
  Engine::Ref<VAZSelectLevelPopup> selectLevelPopup;
  Engine::Ref<VAZEnglishLevelSelector> englishLevelSelector;
  Engine::Ref<VAZReviewFrquencyToggle> reviewFrquencyToggle;
  Engine::Ref<VAZReviewPreferencesToggle> reviewTimePrefToggle;
  Engine::Ref<VAZInterestIcon> interestIcon;
  Engine::Ref<Engine::Transform> interestIconParent;
  Engine::Ref<Engine::Button> ScreenTime_info_btn, LearningGoal_info_btn, ReviewTimeFrquency_info_btn,
      ReviewTimePref_info_btn;
  ProfileSlider screenTime, learningGoal;
  // The renewal forms' layout: outside the VAZ app the rows of `vazObjects` are hidden once and
  // `resizeRects` lose their height; the STEAM edition's shrink takes the review rows out and
  // makes the white background and the content area `disableHeightUIsize` lower, once.
  std::vector<Engine::Ref<Engine::GameObject>> vazObjects;
  std::vector<Engine::Ref<Engine::RectTransform>> resizeRects;
  bool initializeLayout = false;
  Engine::Ref<Engine::RectTransform> whiteBackground, contentArea;
  int disableHeightUIsize = 0;
  bool isDisableUI = false;

  std::string imageFilename;
  int avatarIndex = -1;
  bool isFocusInputField = false;
  int currProfileSelectLevel = 0;
  std::map<std::string, int> selectInterest;

  int currScreenTimeValue() const { return screenTime.value; }
  void SetUILayoutByApp();
  void DisableUI();
  int currLearningGoalValue() const { return learningGoal.value; }

  void OnValueChangeEvent(const std::string& text);
  // The avatar the character picker stopped at: its index kept for the next opening, its picture
  // shown and kept as the image.
  virtual void OnEditProfileImgFinish(int index);
  // The character picker at the kept avatar index; its choice goes to OnEditProfileImgFinish.
  void OpenAvatarPicker();
  // Shows the picture of that name from the loaded set (cleared first); false when it is missing.
  bool ShowPicture(const std::string& name);
  bool HasPicture() const;
  // Shows `imageFilename`; when the loaded set has no such picture, logs it and shows the first.
  void ShowStoredPicture();
  void OnEditBirthYearFinish(int seconds);
  // A year from the year picker.
  void OnEditBirthYearFinish(const std::string& year);
  void OnScrollRefresh();
  void CreateInterestIcons();
  void OnClickInfoButton(const char* key);
  // The calendar on the birth text (a date, or a year alone as 1 January), or empty in the mode
  // for a form without a date yet.
  void OpenCalendar();
  // The year picker, whose year goes into the birth text; `then` runs after it.
  void OpenYearPicker(std::function<void()> then = {});

  // The component at `path` below the form, or none.
  template <class T>
  T* At(std::string_view path) const {
    auto* found = transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
  }

  virtual bool OnInputDataCheck() { return false; }
  virtual void OnSaveEvent() {}
  virtual void OnClose() {}

 protected:
  // The click a form's `CLICK_EVENT` value names, the same numbers in every form: back (1)
  // closes, edit (2) opens the avatar picker, save (3) starts `SaveFlow`, birth (4) opens the
  // form's birth picker; any other value does nothing.
  void DispatchClick(int event);
  // Sends the clicks of the birth, back, avatar and save buttons to DispatchClick (once the
  // controls are found).
  void WireButtons();
  // The store flow a save starts.
  virtual Engine::Routine SaveFlow() = 0;
  // The calendar or the year picker, as the form shows the birth.
  virtual void OpenBirthPicker() = 0;
  // The renewal forms' settings into `record`, in their stored order: the daily screen-time limit,
  // the daily learning goal, the review frequency and the four review preferences.
  void WriteRenewalSettings(ProfileInfo& record) const;

  void Awake() override;
  void Update() override;
  void HideCounter();
  // A new child's form: no name, no birth text (its placeholder shown), the first avatar; the
  // character picker closed.
  void ShowEmptyForm();
  // The stored child's name, `birth` as the birth text and its avatar; the character picker closed.
  void ShowStoredProfile(const ProfileInfo& profile, const std::string& birth);
  // The stored profile of `profileId`; none without a profile store or such a profile.
  static ProfileRef StoredProfile(const std::string& profileId);
  // An edit form's opening: the avatar of the stored profile `profileId` (the first without one).
  void ShowAvatarOf(const std::string& profileId);
  void CloseCalendar();
  void CloseYearPicker();
  std::string NameText() const;
  // A path below the scene's top object ("Canvas/..."), inactive objects included.
  static Engine::Transform* FromRoot(std::string_view path);
  std::string BirthText() const;
  // The store's profiles reloaded, then 0.2 seconds.
  Engine::Routine OnProfileUpdate(std::function<void()> onSuccess, std::function<void()> onFailed);
  // Save of a create form: the Korean embedded edition's server check and a reload (unless the
  // form checks at once), the input check, and `OnSaveEvent` after a yes to the confirmation.
  // A failed reload asks in a two-button box; its yes reloads the scene in the partner edition.
  Engine::Routine OnCreateEvent();
  // Close of a create form: the store reloaded, then `onHidden` after the form is hidden and the
  // list refreshed; in the Korean embedded edition back to the intro, or a restart on failure.
  void CloseWithReload(std::function<void()> onHidden);
  // Save of an edit form: a reload, the check, and `OnSaveEvent` after a yes to
  // "DO_YOU_WANT_TO_EDIT"; a failed reload shows "PROFILE_UPDATE_ITEM_FAILED".
  Engine::Routine OnEditCheckEvent();
  // Sends `edited`, a copy of `stored`: the stored record takes it only once the store has
  // accepted it; then a reload, `onUpdate`, the list refresh and `close`.
  Engine::Routine OnEditEvent(ProfileRef stored, ProfileRef edited, std::function<void()> onUpdate,
                              std::function<void()> close);

 private:
  bool setUp_ = false;
};

}  // namespace ProfilesUi
