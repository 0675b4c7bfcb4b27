#pragma once
// The character carousel picker of the create and edit forms: the carousel, the centred
// character's name and a select button that hands the carousel index (not the avatar number) to
// the finish action and closes, putting the index back to 0.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/AvatarPictures.h"

namespace ProfilesUi {

class CharScrollView;

class CharSelectPopup : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, SELECT = 1, MAX_COUNT = 2)
  VESK_ENUM_IN_CLASS(CharacterName, int, KIVO = 0, TAMSIN = 1, VESSA = 2, RUSK = 3, ZARN = 4, ORBEL = 5,
                     MAX_COUNT = 6)
  static const std::vector<std::string>& charNames();

  AvatarPictures::Sprites profilePictures;
  Engine::Ref<Engine::Button> selectBtn;
  Engine::Ref<Engine::Text> nameText;
  Engine::Ref<CharScrollView> charScrollView;
  std::function<void(int)> OnSelectFinish;
  bool isInit = false;

  void Open(int carouselIndex, std::function<void(int)> finish);
  void OnClickEvent(CLICK_EVENT event);
  void OnClose();
  void OnScrollProfileImage(int avatar);
  void OnInitialized();

  // The picker "Cha_select_Popup" under `parent`, hidden: "CharScrollView" with its centre marker
  // and three cells ("Content/Cell_0" to "Cell_2", each with its picture "cha_01"), "NameText" and
  // "Select_btn".
  static CharSelectPopup* Make(Engine::Transform* parent);
};

}  // namespace ProfilesUi
