#pragma once
// The name step of the first-run wizard: the chosen avatar and a name field; next is available
// once the field holds a character and hands the name on as typed.
#include <functional>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "profiles_ui/forms/AvatarPictures.h"

namespace ProfilesUi {

class VAZCreateProfilePopupName : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, CONFIRM = 1, BACK = 2, MAX_COUNT = 3)
  static constexpr int maxNameChar = 20;

  Engine::Ref<Engine::InputField> nameInputField;
  Engine::Ref<Engine::GameObject> disableNextButton;
  Engine::Ref<Engine::Button> enableNextButton, backButton;
  Engine::Ref<Engine::Image> characterImg;
  int avatarIndex = 0;
  bool isFocusInputField = false;
  AvatarPictures::Sprites profilePictures;
  std::string imageFilename;
  std::function<void(const std::string&)> onBirthPopup;

  void Init();
  void Open(int avatar, std::function<void(const std::string&)> onName);
  void SetAvatar(int avatar);
  void OnClickConfirm();
  void OnClickBack() { Close(); }
  void Close() { gameObject()->SetActive(false); }
  void OnClickEvent(CLICK_EVENT event);
  void OnValueChangeEvent(const std::string& text);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void LoadPictures();
};

}  // namespace ProfilesUi
