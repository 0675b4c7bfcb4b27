#pragma once
// What the details screens of one profile share: name, avatar and learning progress, with back
// (reload, refresh the hub's list, hide), edit (the screen's edit form) and delete (asks, twice in
// the Korean embedded edition, and deletes through the store, which keeps its minimum number of
// profiles). Each generation fills its own other fields and opens its own edit form.
#include <string>

#include "accounts/profiles/IProfileManager.h"
#include "engine/widgets/VeskScrollView.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profiles_ui/forms/AvatarPictures.h"

namespace ProfilesUi {

class CharSelectPopup;

class ProfileDetails : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, DELETE = 3, MAX_COUNT = 4)

  AvatarPictures::Sprites profilePictures;
  Engine::Ref<Engine::Button> backBtn, editBtn, deleteBtn;
  Engine::Ref<Engine::Image> characterImg;
  Engine::Ref<Engine::Text> genderText, nameText, birthText;
  Engine::Ref<Engine::GameObject> progress;
  Engine::Ref<Engine::Image> progressImg;
  Engine::Ref<Engine::Text> progressText;
  Engine::Ref<CharSelectPopup> charSelPopup;
  std::string profile_ID;
  std::string imageFilename;
  Engine::Ref<Engine::GameObject> check;
  Engine::Ref<EngineCore::UI::VeskVerticalScrollView> parentScroll;

  virtual void Open(const std::string& profileID) = 0;
  virtual void OnRefresh() = 0;
  virtual void UpdateData() = 0;

  void OnInitialized();
  void UpdateProgress();
  void OnClickEvent(CLICK_EVENT event);
  void OnClose();
  void OnEditEvent();
  void OnDeleteEvent();
  void DeleteProfile();
  void OnScrollRefresh();

  // The progress text: the share in whole percent, a half to the even neighbour.
  static std::string ProgressText(float progress);

 protected:
  void Awake() override;
  void Start() override;
  // Opens the screen's edit form on `profile_ID`.
  virtual void OpenEditForm() = 0;
  // The stored profile of `profile_ID` with its name and avatar shown, or none.
  ProfileRef ShowNameAndAvatar();

  bool hideCharacterPicker_ = false;

 private:
  Engine::Routine OnDeleteEvent(ProfileRef info);
  bool initialized_ = false;
};

}  // namespace ProfilesUi
