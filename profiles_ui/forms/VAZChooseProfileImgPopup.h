#pragma once
// The renewal avatar picker on one page: six avatar buttons with a selection mark and confirm,
// which reports the marked avatar number and leaves the picker open; back asks before it closes.
#include <functional>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "profiles_ui/forms/AvatarPictures.h"

namespace ProfilesUi {

class VAZChooseProfileImgPopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, CONFIRM = 1, BACK = 2, MAX_COUNT = 3)

  AvatarPictures::Sprites profilePictures;
  std::vector<Engine::Ref<Engine::Button>> profileButtons;
  std::vector<Engine::Ref<Engine::GameObject>> selectMarks;
  Engine::Ref<Engine::Button> confirmButton, backButton;
  int ProfileIdx = 0;
  std::function<void(int)> OnSelectFinish;

  void Open(int avatar, std::function<void(int)> finish);
  void OnSelectProfileButton(int avatar);
  void OnClickConfirm();
  void OnClickBack();
  void OnClickEvent(CLICK_EVENT event);
  void Close() { gameObject()->SetActive(false); }

  // The picker "VAZChooseProfileImgPopup" under `parent`, hidden.
  static VAZChooseProfileImgPopup* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
};

}  // namespace ProfilesUi
