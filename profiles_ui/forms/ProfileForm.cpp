#include "profiles_ui/forms/ProfileForm.h"

#include "engine/debug/Debug.h"
#include "engine/device/DefineUtil.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/InformationBoxPopup.h"
#include "masterdata/tables/LessonTopicTables.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZInterestIcon.h"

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

void ProfileForm::Update() {
  if (!nameInputField) return;
  bool editing = nameInputField->isFocused();
  if (editing == isFocusInputField) return;
  if (nameInputField->placeholder) nameInputField->placeholder->gameObject()->SetActive(!editing);
  if (nameLimitCount) nameLimitCount->gameObject()->SetActive(editing);
  isFocusInputField = editing;
}

void ProfileForm::HideCounter() {
  if (nameLimitCount) nameLimitCount->gameObject()->SetActive(false);
}

bool ProfileForm::ShowPicture(const std::string& name) {
  auto sprite = DefineUtil::GetSprite(profilePictures, name);
  if (characterImg) EngineExtension::ChangeSprite(characterImg.Get(), sprite);
  return sprite != nullptr;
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
  auto date = ProfileTexts::ParseDateText(ProfileFormRules::CalendarStartText(text));
  if (!date) {
    // A stored birth that names no date opens the calendar as a form without one does.
    birthPopup->Open(CommonExtension::ToLocalizedText("PLEASE_ENTER_YOUR_BORN"), finish,
                     VAZCalendarScrollPopup::InitType::NewProfile_Setting, true);
    return;
  }
  birthPopup->timeFromText = *date;
  birthPopup->ShowCalendarScrollPopup(VAZCalendarScrollPopup::InitType::EditProfile);
  birthPopup->birthEditFinish = finish;
}

void ProfileForm::CloseCalendar() {
  if (birthPopup) birthPopup->Close();
}

void ProfileForm::CreateInterestIcons() {
  if (!interestIcon || !interestIconParent) return;
  for (int i = interestIconParent->childCount() - 1; i >= 0; --i)
    Engine::Destroy(interestIconParent->GetChild(i)->gameObject());
  auto data = Orvane::MasterTableLearnerInterest::GetInfo(10001);
  if (!data) return;
  Engine::Ref<ProfileForm> self(this);
  for (int number = 0; number < static_cast<int>(data->InterestList.size()); ++number) {
    auto* icon = Engine::Instantiate(interestIcon.Get(), interestIconParent.Get());
    icon->gameObject()->SetActive(true);
    icon->gameObject()->SetName("Interest_" + std::to_string(number));
    auto thumb =
        number < static_cast<int>(data->InterestThumb.size()) ? data->InterestThumb[number] : std::string();
    icon->SetIcon(
        number, CommonExtension::ToLocalizedText(data->InterestList[number]), thumb,
        [self](int n, bool selected) {
          if (self) VAZInterestIcon::UpdateSelection(self->selectInterest, n, selected);
        },
        selectInterest.count(std::to_string(number)) != 0);
  }
}

void ProfileForm::OnClickInfoButton(const char* key) { InformationBoxPopup::ShowMessageBox(key); }
