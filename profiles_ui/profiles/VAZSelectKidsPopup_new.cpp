/*
 * Shows one profile's details and fits the screen's height to the rows in use. Open stores the
 * profile ID and refreshes; a refresh fills the texts, rebuilds the interest icons, measures the
 * rows and then restarts the frame's layout group. The isLumenoVaz flag decides whether interests
 * appear and how the heights are worked out. Two flags on the object, initializeLayout and
 * isDisableUI, keep the subtractive height changes from being applied twice.
 */
#include "profiles_ui/profiles/VAZSelectKidsPopup_new.h"

#include <algorithm>
#include <cmath>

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
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Layout.h"
#include "profiles_ui/forms/CharSelectPopup.h"
#include "profiles_ui/forms/ProfileApps.h"
#include "profiles_ui/forms/ProfileFormRules.h"
#include "profiles_ui/forms/ProfileFormScene.h"
#include "profiles_ui/forms/VAZEditKidsPopup_new.h"
#include "profiles_ui/forms/VAZInterestIcon.h"
#include "profiles_ui/forms/VAZReviewPreferencesToggle.h"
#include "profiles_ui/profiles/VAZProfileSlot.h"

namespace ProfilesUi {

namespace {

float Height(Engine::RectTransform* rect) { return rect ? rect->sizeDelta().y : 0; }

void SetHeight(Engine::RectTransform* rect, float height) {
  if (rect) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

void VAZSelectKidsPopup_new::Awake() {
  ProfileDetails::Awake();
  Engine::Ref<VAZSelectKidsPopup_new> self(this);
  // The listener keeps the bare key pointer, so a key passed here must outlive the button. String
  // literals do; the buffer of a temporary string would not.
  auto info = [self](Engine::Button* button, const char* key) {
    if (button)
      button->onClick.AddListener([self, key] {
        if (self) self->OnClickInfoButton(key);
      });
  };
  info(ScreenTime_info_btn.Get(), "COMMON_SCREENTIME_LIMIT_INFO");
  info(LearningGoal_info_btn.Get(), "COMMON_LEARNING_GOAL_INFO");
  info(ReviewTimeFrquency_info_btn.Get(), "COMMON_REVIEWTIME_FREQ_INFO");
  info(ReviewTimePref_info_btn.Get(), "COMMON_REVIEWTIME_PREF_INFO");
}

void VAZSelectKidsPopup_new::Open(const std::string& profileID) {
  // The object is made active and the ID stored before the refresh, which ends by starting a
  // routine on this object.
  gameObject()->SetActive(true);
  profile_ID = profileID;
  OnInitialized();
  OnRefresh();
  if (!isDisableUI) DisableUI();
}

void VAZSelectKidsPopup_new::OnRefresh() { UpdateData(); }

void VAZSelectKidsPopup_new::UpdateData() {
  auto profile = ShowNameAndAvatar();
  // Without a profile the rows keep what they showed before.
  if (!profile) return;
  if (birthText)
    birthText->SetText(
        ProfileFormRules::BirthTextOfProfile(profile->BirthTimeStamp_packet(), profile->birthYear()));
  if (levelText) levelText->SetText(ProfileInfo::intToLevelString(profile->englishLevel_packet()));
  if (DailyScreenTimeLimitText)
    DailyScreenTimeLimitText->SetText(std::to_string(profile->DailyScreenTimeLimit()));
  if (DailyLearningGoalText) DailyLearningGoalText->SetText(std::to_string(profile->DailyLearningGoal()));
  if (ReviewTimeFrequencyText)
    ReviewTimeFrequencyText->SetText(
        ProfileInfo::intToReviewTimeFrequencyString(profile->ReviewTime_Frequency()));
  if (vazReviewPreferences) vazReviewPreferences->Apply(profile->ReviewTime_Preferences());
  // This sorts the list inside the profile record itself; selectInterest is then a sorted copy of
  // it.
  std::sort(profile->InterestList().begin(), profile->InterestList().end());
  selectInterest = profile->InterestList();
  // The icons come before the layout, since this call shows or hides the interest row and sets its
  // height, and the layout step sums the heights of active rows.
  CreateInterestIcons();
  SetUILayoutByApp();
  StartRoutine(RefreshFrameLayout());
}

float VAZSelectKidsPopup_new::InterestAreaHeight(int n) {
  // Rounds up to full rows: 5 interests give 9 / 5 = 1 row, 6 give 10 / 5 = 2. The gap grows by 30
  // a row and stops at 60. So 7 interests take 2 rows and 466.4 + 60 + 130 = 656.4, and 11 take 3
  // rows and 699.6 + 60 + 130 = 889.6.
  int rows = (n + 4) / 5;
  return rows * 233.2f + (rows < 3 ? rows * 30.0f : 60.0f) + 100 + 30;
}

void VAZSelectKidsPopup_new::CreateInterestIcons() {
  if (!*CommonGlobalStateData::isLumenoVaz) {
    if (interestRect) interestRect->gameObject()->SetActive(false);
    return;
  }
  if (interestRect) interestRect->gameObject()->SetActive(true);
  if (!interestIconParent) return;
  // Counts down so that the remaining indices stay valid whether a destroyed child leaves the
  // parent at once or later.
  for (int i = interestIconParent->childCount() - 1; i >= 0; --i)
    Engine::Destroy(interestIconParent->GetChild(i)->gameObject());
  auto* iconArea = interestIconParent->parent();
  if (selectInterest.empty()) {
    if (noticeNoInterst) noticeNoInterst->SetActive(true);
    if (iconArea) iconArea->gameObject()->SetActive(false);
    return;
  }
  if (noticeNoInterst) noticeNoInterst->SetActive(false);
  if (iconArea) iconArea->gameObject()->SetActive(true);
  SetHeight(interestRect.Get(), InterestAreaHeight(static_cast<int>(selectInterest.size())));
  std::sort(selectInterest.begin(), selectInterest.end());
  if (!interestIcon) return;
  auto data = Orvane::MasterTableLearnerInterest::GetInfo(10001);
  for (int number : selectInterest) {
    auto* icon = Engine::Instantiate(interestIcon.Get(), interestIconParent.Get());
    icon->gameObject()->SetActive(true);
    icon->gameObject()->SetName("Interest_" + std::to_string(number));
    std::string name, thumb;
    // The interest number is itself the index into both lists. Each list is checked against its
    // own length, so a number beyond one of them leaves just that text empty and the icon is still
    // created.
    if (data && number >= 0 && number < static_cast<int>(data->InterestList.size()))
      name = CommonExtension::ToLocalizedText(data->InterestList[number]);
    if (data && number >= 0 && number < static_cast<int>(data->InterestThumb.size()))
      thumb = data->InterestThumb[number];
    icon->SetIcon(number, name, thumb, nullptr, false);
  }
}

void VAZSelectKidsPopup_new::SetUILayoutByApp() {
  // Set only in the branch without isLumenoVaz, where the heights are reduced from their present
  // values and a second pass would reduce them again. With isLumenoVaz the heights are summed
  // afresh at each refresh, so they can follow a changed number of interest rows.
  if (initializeLayout) return;
  if (!*CommonGlobalStateData::isLumenoVaz) {
    // The rects lose the height of the rows hidden here, as in the forms.
    float total = 0;
    for (auto& object : vazObjects) {
      if (!object) continue;
      object->SetActive(false);
      total += Height(dynamic_cast<Engine::RectTransform*>(object->transform()));
    }
    // Hidden rows of 120 and 80 give a total of 200, so a rect 1000 high becomes 800. A null entry
    // or an object without a RectTransform adds nothing to the total.
    for (auto& rect : resizeRects) SetHeight(rect.Get(), Height(rect.Get()) - total);
    initializeLayout = true;
  }
  if (!frameRect) return;
  float sum = 0;
  for (auto* child : frameRect->children())
    if (child->gameObject()->activeSelf()) sum += Height(dynamic_cast<Engine::RectTransform*>(child));
  SetHeight(contentRect.Get(), sum + Height(titleRect.Get()));
  SetHeight(bgRect.Get(), sum);
}

Engine::Routine VAZSelectKidsPopup_new::RefreshFrameLayout() {
  auto* group = frameRect ? frameRect->gameObject()->GetComponent<Engine::VerticalLayoutGroup>() : nullptr;
  if (!group) co_return;
  // The routine holds the group by Ref and tests it again after the wait, because the screen may
  // be destroyed in between. After the wait it uses only this local and no member.
  Engine::Ref<Engine::VerticalLayoutGroup> layout(group);
  layout->SetEnabled(false);
  co_await Engine::WaitForFixedUpdate();
  if (layout) layout->SetEnabled(true);
}

void VAZSelectKidsPopup_new::DisableUI() {
  // Set before the edition check, so the method runs once per object in either case. The 400 is
  // taken off the present height: 2000 becomes 1600, and a repeat at the next Open would make it
  // 1200.
  isDisableUI = true;
  if (!ProfileApps::IsSteamEdition()) return;
  disableHeightUIsize = 400;
  if (reviewFrquency) reviewFrquency->SetActive(false);
  if (reviewTimePref) reviewTimePref->SetActive(false);
  for (auto* rect : {bgRect.Get(), contentRect.Get()})
    if (rect) rect->SetSizeDelta({rect->anchoredPosition().x, rect->sizeDelta().y - disableHeightUIsize});
  if (bgRect) {
    bgRect->SetOffsetMin({20.48f, bgRect->offsetMin().y});
    bgRect->SetOffsetMax({0, bgRect->offsetMax().y});
  }
}

void VAZSelectKidsPopup_new::OnClickInfoButton(const char* key) { InformationBoxPopup::ShowMessageBox(key); }

void VAZSelectKidsPopup_new::OpenEditForm() {
  Engine::Ref<VAZSelectKidsPopup_new> self(this);
  // The form calls back into OnRefresh, so the rows are read again from the profile after an edit;
  // the Ref covers a screen destroyed while the form was open.
  if (editKidsPopup)
    editKidsPopup->Open(profile_ID, [self] {
      if (self) self->OnRefresh();
    });
}

}  // namespace ProfilesUi
