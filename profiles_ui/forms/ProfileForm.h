#pragma once
// What the renewal create and edit forms share: the name field with its counter and focus, the
// avatar picture and the character picker, the birth text and the calendar, the two sliders, the
// review widgets, the interest icons and the information buttons. The forms differ by the
// settings below and by their own flows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "accounts/profiles/IProfileManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/AvatarPictures.h"
#include "profiles_ui/forms/ProfileSlider.h"

class CharSelectPopup;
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
    bool counterInBytes = false;  // the renewal create form counts UTF-8 bytes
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
  Engine::Ref<VAZSelectLevelPopup> selectLevelPopup;
  Engine::Ref<VAZEnglishLevelSelector> englishLevelSelector;
  Engine::Ref<VAZReviewFrquencyToggle> reviewFrquencyToggle;
  Engine::Ref<VAZReviewPreferencesToggle> reviewTimePrefToggle;
  Engine::Ref<VAZInterestIcon> interestIcon;
  Engine::Ref<Engine::Transform> interestIconParent;
  Engine::Ref<Engine::Button> ScreenTime_info_btn, LearningGoal_info_btn, ReviewTimeFrquency_info_btn,
      ReviewTimePref_info_btn;
  ProfileSlider screenTime, learningGoal;

  std::string imageFilename;
  int avatarIndex = -1;
  bool isFocusInputField = false;
  int currProfileSelectLevel = 0;
  std::map<std::string, int> selectInterest;

  int currScreenTimeValue() const { return screenTime.value; }
  int currLearningGoalValue() const { return learningGoal.value; }

  void OnValueChangeEvent(const std::string& text);
  // Shows the picture of that name from the loaded set (cleared first); false when it is missing.
  bool ShowPicture(const std::string& name);
  bool HasPicture() const;
  void OnEditBirthYearFinish(int seconds);
  void CreateInterestIcons();
  void OnClickInfoButton(const char* key);
  // The calendar on the birth text (a date, or a year alone as 1 January), or empty in the mode
  // for a form without a date yet.
  void OpenCalendar();

 protected:
  void Awake() override;
  void Update() override;
  void HideCounter();
  void CloseCalendar();

 private:
  bool setUp_ = false;
};
