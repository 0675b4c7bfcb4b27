#pragma once
// The details screen of one profile in a profile hub: every stored field, with back, edit and
// delete. The generations of the screen fill their own fields.
#include <string>

#include "engine/widgets/VeskScrollView.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/AvatarPictures.h"

class CharSelectPopup;
class VAZEditKidsPopup_new;

class SelectKidsPopupAbstract : public Engine::MonoBehaviour {
 public:
  AvatarPictures::Sprites profilePictures;
  Engine::Ref<Engine::Button> backBtn, editBtn, deleteBtn;
  Engine::Ref<Engine::Image> characterImg;
  Engine::Ref<Engine::Text> genderText, nameText, birthText;
  Engine::Ref<Engine::GameObject> progress;
  Engine::Ref<Engine::Image> progressImg;
  Engine::Ref<Engine::Text> progressText;
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<VAZEditKidsPopup_new> editKidsPopup;
  Engine::Ref<CharSelectPopup> charSelPopup;
  std::string profile_ID;
  std::string imageFilename;
  Engine::Ref<Engine::GameObject> check;
  Engine::Ref<EngineCore::UI::VeskVerticalScrollView> parentScroll;

  virtual void Open(const std::string& profileID) = 0;
  virtual void OnRefresh() = 0;
  virtual void UpdateData() = 0;
};
