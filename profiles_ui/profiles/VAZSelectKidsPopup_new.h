#pragma once
// The renewal details screen: name, birth, avatar, English level, screen time, learning goal,
// review rows and interests of one profile. Back reloads the store and refreshes the hub's list;
// edit opens the renewal edit form; delete asks (twice in the Korean embedded edition) and
// deletes through the store, which keeps its minimum number of profiles.
#include <vector>

#include "accounts/profiles/IProfileManager.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "profiles_ui/profiles/SelectKidsPopupAbstract.h"

class VAZInterestIcon;
class VAZReviewPreferencesToggle;

class VAZSelectKidsPopup_new : public SelectKidsPopupAbstract {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, DELETE = 3, MAX_COUNT = 4)

  std::vector<Engine::Ref<Engine::RectTransform>> resizeRects;
  std::vector<Engine::Ref<Engine::GameObject>> vazObjects;
  Engine::Ref<VAZInterestIcon> interestIcon;
  Engine::Ref<VAZReviewPreferencesToggle> vazReviewPreferences;
  Engine::Ref<Engine::Text> DailyScreenTimeLimitText, DailyLearningGoalText, ReviewTimeFrequencyText;
  Engine::Ref<Engine::Button> ScreenTime_info_btn, LearningGoal_info_btn, ReviewTimeFrquency_info_btn,
      ReviewTimePref_info_btn;
  std::vector<int> selectInterest;
  Engine::Ref<Engine::RectTransform> contentRect, bgRect, titleRect, interestRect, frameRect;
  Engine::Ref<Engine::Transform> interestIconParent;
  Engine::Ref<Engine::GameObject> noticeNoInterst;
  bool initializeLayout = false;
  static inline float addInterestGap = 0;
  int disableHeightUIsize = 0;
  bool isDisableUI = false;
  Engine::Ref<Engine::GameObject> reviewFrquency, reviewTimePref;

  void Open(const std::string& profileID) override;
  void OnRefresh() override;
  void UpdateData() override;
  void OnInitialized();
  void UpdateProgress();
  void OnClickEvent(CLICK_EVENT event);
  void OnClickInfoButton(const char* key);
  void OnClose();
  void OnEditEvent();
  void OnDeleteEvent();
  void DeleteProfile();
  void OnScrollRefresh();
  void CreateInterestIcons();
  void SetUILayoutByApp();
  void DisableUI();

  // The interest area's height for n interests in rows of five.
  static float InterestAreaHeight(int n);
  // The progress text: the share in whole percent, a half to the even neighbour.
  static std::string ProgressText(float progress);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine RefreshFrameLayout();
  Engine::Routine OnDeleteEvent(ProfileRef info);
  bool initialized_ = false;
};
