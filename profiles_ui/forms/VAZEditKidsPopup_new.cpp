/*
 * Fills the edit form from one stored profile and turns the entries back into a changed copy of
 * that record. Opening keeps the profile's ID, and loading, checking and saving each look the
 * record up again by it. In between, the entries live in the widgets and in the interest
 * selection. Saving reads them back, compares them with the record, and either just closes or
 * starts the edit routine with the record, the copy and the owner's callback.
 */
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"

#include <algorithm>
#include <set>

#include "accounts/embed/EmbedWebServer.h"
#include "accounts/profiles/ProfileManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/scene/GameObject.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/forms/VAZCalendarScrollPopup.h"
#include "profiles_ui/forms/VAZEnglishLevelSelector.h"
#include "profiles_ui/forms/VAZReviewFrquencyToggle.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/forms/VAZSelectLevelPopup.h"

namespace ProfilesUi {

void VAZEditKidsPopup_new::Awake() {
  ProfileForm::Awake();
  WireButtons();
}

// The ID is set first because the loading steps find the record by it. The form is activated
// before it is filled, so the first activation has wired the buttons by the time values arrive.
void VAZEditKidsPopup_new::Open(const std::string& profileID, std::function<void()> onUpdate) {
  profile_ID = profileID;
  ShowAvatarOf(profile_ID);
  OnUpdate = std::move(onUpdate);
  gameObject()->SetActive(true);
  Initialized();
  Init();
  SetUILayoutByApp();
  CreateInterestIcons();
  if (!isDisableUI) DisableUI();
}

// Without a stored record this returns early and the widgets keep what they showed before.
void VAZEditKidsPopup_new::Initialized() {
  auto profile = StoredProfile(profile_ID);
  if (!profile) return;
  ShowStoredProfile(
      *profile, ProfileFormRules::BirthTextOfProfile(profile->BirthTimeStamp_packet(), profile->birthYear()));
  CloseYearPicker();
  CloseCalendar();
  if (englishLevelSelector) englishLevelSelector->Apply(profile->englishLevel_packet());
  if (selectLevelPopup) selectLevelPopup->Close();
  currProfileSelectLevel = profile->englishLevel_packet();
  selectInterest.clear();
  // The key is the number's text, the same form `VAZInterestIcon::UpdateSelection` uses, so a
  // later press finds the entry: interest 7 is held as "7" to 7. A number listed twice is held
  // once.
  for (int number : profile->InterestList()) selectInterest.emplace(std::to_string(number), number);
}

// Loads the values that `OnSaveEvent` later reads back from the sliders and the review widgets.
void VAZEditKidsPopup_new::Init() {
  auto profile = StoredProfile(profile_ID);
  if (!profile) return;
  if (englishLevelSelector) englishLevelSelector->Apply(profile->englishLevel_packet());
  screenTime.Load(profile->DailyScreenTimeLimit());
  learningGoal.Load(profile->DailyLearningGoal());
  if (reviewFrquencyToggle) reviewFrquencyToggle->Apply(profile->ReviewTime_Frequency());
  if (reviewTimePrefToggle) reviewTimePrefToggle->Apply(profile->ReviewTime_Preferences());
}

// A missing input field counts as empty text and a missing record as an empty name, so the rules
// get a value in either case.
bool VAZEditKidsPopup_new::OnInputDataCheck() {
  auto* store = ProfileManager::Instance();
  auto profile = store ? store->GetProfileUUID(profile_ID) : nullptr;
  return ProfileFormRules::ShowFailure(ProfileFormRules::EditInputFailure(
      nameInputField ? nameInputField->text() : "", birthYText ? birthYText->text() : "", HasPicture(),
      profile ? profile->name() : std::string(), store));
}

// The numbers come out in the order of their text keys, not by size: 9 and 10 give 10, 9.
std::vector<int> VAZEditKidsPopup_new::GetInterestListFromDic(const std::map<std::string, int>& selection) {
  std::vector<int> list;
  for (auto& [key, number] : selection) list.push_back(number);
  return list;
}

void VAZEditKidsPopup_new::OnSaveEvent() {
  auto stored = StoredProfile(profile_ID);
  if (!stored) return;
  auto birth = birthYText ? birthYText->text() : std::string();
  auto name = ProfileFormRules::TrimmedName(nameInputField ? nameInputField->text() : "");
  // A widget that is absent falls back to the stored value, so it neither counts as a change nor
  // alters the record.
  int level = englishLevelSelector ? englishLevelSelector->currentSelectEnglishLevel()
                                   : stored->englishLevel_packet();
  int frequency =
      reviewFrquencyToggle ? reviewFrquencyToggle->currentSelectFrquency() : stored->ReviewTime_Frequency();
  auto storedPreferences = stored->ReviewTime_Preferences();
  // Despite its name, `isCorrectList` returns true when a flag differs from the stored list.
  bool preferencesChanged = reviewTimePrefToggle && reviewTimePrefToggle->isCorrectList(storedPreferences);
  auto interests = GetInterestListFromDic(selectInterest);
  // Compared as sets, because the selection is ordered by text and the stored list has its own
  // order: 10, 9 against 9, 10 is no change.
  std::set<int> chosen(interests.begin(), interests.end());
  std::set<int> kept(stored->InterestList().begin(), stored->InterestList().end());
  // The save always writes gender `NONE`, so a record that still holds another gender counts as
  // changed even if every entry is the same.
  bool unchanged = stored->gender() == ProfileInfo::Gender::NONE && stored->birthYear() == birth &&
                   stored->name() == name && stored->profileImage() == imageFilename &&
                   stored->englishLevel_packet() == level &&
                   stored->DailyScreenTimeLimit() == currScreenTimeValue() &&
                   stored->DailyLearningGoal() == currLearningGoalValue() &&
                   stored->ReviewTime_Frequency() == frequency && !preferencesChanged && chosen == kept;
  // Nothing is sent here and `OnUpdate` does not run.
  if (unchanged) return OnClose();

  // The edit is made on a copy; the stored record takes it once the store has accepted it.
  auto edited = std::make_shared<ProfileInfo>(*stored);
  edited->SetProfileGender(static_cast<int>(ProfileInfo::Gender::NONE));
  // Up to four characters are taken as a bare year, such as "2015"; longer text is read as a date
  // and stored as a time stamp. Text that fails to parse leaves the copy with the birth data of
  // the stored record, and the save goes on.
  if (birth.size() < 5) {
    try {
      edited->SetProfileBirthYear(std::stoi(birth));
    } catch (const std::exception&) {
      Debug::LogError("VAZEditKidsPopup_new: the birth text is not a year");
    }
  } else if (auto stamp = ProfileFormRules::GetBirthTime(birth)) {
    edited->SetProfileBirthTimeStamp(*stamp);
  }
  edited->SetProfileName(name);
  edited->SetSelectProfileImage(imageFilename);
  edited->SetEnglishLevel(level);
  edited->SetDailyScreenTimeLimit(currScreenTimeValue());
  edited->SetDailyLearningGoal(currLearningGoalValue());
  edited->SetReviewTimeFrequency(frequency);
  // All four flags are written out, so a short stored list is filled up: on, off becomes on, off,
  // on, on.
  if (reviewTimePrefToggle)
    edited->SetReviewTimePreferences(reviewTimePrefToggle->Listening(), reviewTimePrefToggle->Speaking(),
                                     reviewTimePrefToggle->Reading(), reviewTimePrefToggle->Writing());
  if (!selectInterest.empty()) edited->SetInterestList(selectInterest);
  // The routine may finish after the form is gone, so the callback checks the reference before
  // closing.
  Engine::Ref<VAZEditKidsPopup_new> self(this);
  StartRoutine(OnEditEvent(stored, edited, OnUpdate, [self] {
    if (self) self->OnClose();
  }));
}

void VAZEditKidsPopup_new::OnClose() {
  avatarIndex = -1;
  CloseYearPicker();
  CloseCalendar();
  gameObject()->SetActive(false);
}

VAZEditKidsPopup_new* VAZEditKidsPopup_new::Make(Engine::Transform* parent) {
  return ProfileFormScene::MakeEditForm(parent);
}

}  // namespace ProfilesUi
