#pragma once
// The renewal details screen: name, birth, avatar, English level, screen time, learning goal,
// review rows and interests of one profile. Back reloads the store and refreshes the hub's list;
// edit opens the renewal edit form; delete asks (twice in the Korean embedded edition) and
// deletes through the store, which keeps its minimum number of profiles.
// Serves the renewal hub's scene `Settings_VAZKidsInformation_renewal` (the one the settings menu
// opens); the older hub has `SelectKidsPopup`. Both stand on `ProfileDetails`.
#include <vector>

#include "accounts/profiles/IProfileManager.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"
#include "profiles_ui/profiles/SelectKidsPopupAbstract.h"

namespace ProfilesUi {

class VAZInterestIcon;
class VAZReviewPreferencesToggle;

class VAZSelectKidsPopup_new : public SelectKidsPopupAbstract {
 public:
  VAZSelectKidsPopup_new() { hideCharacterPicker_ = true; }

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
  void OnClickInfoButton(const char* key);
  void CreateInterestIcons();
  void SetUILayoutByApp();
  void DisableUI();

  // The interest area's height for n interests in rows of five.
  static float InterestAreaHeight(int n);

 protected:
  void Awake() override;
  void OpenEditForm() override;

 private:
  Engine::Routine RefreshFrameLayout();
};

}  // namespace ProfilesUi
