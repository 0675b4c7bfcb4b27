#pragma once
// The interest step of the first-run wizard: one item per interest of the learner-interest
// record; continue is available once an interest is chosen and hands the choice on.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class VAZInterestItem;

class VAZChooseInterestPopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, CONFIRM = 1, BACK = 2, MAX_COUNT = 3)
  using Selection = std::map<std::string, int>;

  Engine::Ref<Engine::Transform> Content;
  Engine::Ref<VAZInterestItem> interestItem;
  Engine::Ref<Engine::Button> continueButton, backButton;
  Engine::Ref<Engine::GameObject> disableButton;
  Engine::Ref<Engine::Text> Title;
  std::string profileName;
  std::vector<std::string> interestKeywordList, interestImagePathList;
  Selection selectInterestList;
  std::vector<Engine::Ref<VAZInterestItem>> itemList;
  std::function<void(const Selection&)> onNextAction;

  void Init();
  void Open(const std::string& name, std::function<void(const Selection&)> onNext);
  void Initialize();
  void OnClickItem(int number);
  void OnClickConfirm();
  void OnClickBack() { Close(); }
  void Close() { gameObject()->SetActive(false); }
  void OnClickEvent(CLICK_EVENT event);

 private:
  void ShowContinue();
};

}  // namespace ProfilesUi
