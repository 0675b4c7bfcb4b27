#pragma once
// The English-level choice, a panel of a profile hub: three level buttons with their marks, next
// and skip. In the hub's mode next hands the chosen level to the placement test; in mode NONE it
// reports the level (10, 20 or 30) to the opener and hides. Skip, once confirmed, stores the
// beginner level and goes to the mode choice without a test.
#include <functional>
#include <vector>

#include "accounts/profiles/ProfileInfo.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace ProfilesUi {

class VAZSelectLevelPopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_LEVEL, int, NONE = -1, BEGINNER = 0, INTERMEDIATE = 1, ADVANCED = 2, MAX_COUNT = 3)
  VESK_ENUM_IN_CLASS(MODE, int, NONE = 0, MODE_NEW = 1, MODE_MODIFY = 2)
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, NEXT = 2, SKIP = 3, MAX_COUNT = 4)

  // The level chosen by hand in the hub's mode, for the placement test that follows; the profile

  Engine::Ref<Engine::Button> skipButton, nextButton;
  std::vector<Engine::Ref<Engine::Button>> levelButtons;
  std::vector<Engine::Ref<Engine::GameObject>> selectedIcon;
  int level = -1;
  MODE mode = MODE::NONE;
  EnglishLevel levelValue = EnglishLevel::None;
  std::function<void(int)> OnSelectFinishAction;
  bool isInit = false;

  void Open(MODE openMode);
  void Open(std::function<void(int)> finishAction, int levelAsInt);
  void OnClickLevelEvent(int choice);
  void OnClickNext();
  void OnClickSkip();
  void OnNextFinish();
  void OnClickEvent(CLICK_EVENT event);
  void Close();

  // The panel "SelectLevelPopup" under `parent`, hidden: "Level_1" to "Level_3" with their marks
  // "Selected", "NextButton" and "SkipButton".
  static VAZSelectLevelPopup* Make(Engine::Transform* parent);

 private:
  void OnInitialized();
};

}  // namespace ProfilesUi
