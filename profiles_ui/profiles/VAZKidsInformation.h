#pragma once
// The renewal profile hub of the settings pages: the list's cells open the renewal details screen;
// its panels are set in its template.
// Serves the scene `Settings_VAZKidsInformation_renewal`, the one the settings menu's profiles button
// opens; the older hub `KidsInformation` below serves the scene `Settings_KidsInformation`.
#include "profiles_ui/profiles/ProfileHub.h"

namespace ProfilesUi {

class VAZCreateKidsPopup_new;
class VAZEditKidsPopup_new;
class SelectKidsPopupAbstract;

class VAZKidsInformation : public ProfileHub {
 public:
  VAZKidsInformation() : ProfileHub(Layout{}) {}

  Engine::Ref<VAZCreateKidsPopup_new> createKidsInfo;
  Engine::Ref<SelectKidsPopupAbstract> selectKidsInfo;
  Engine::Ref<VAZEditKidsPopup_new> editKidsPopup;

 protected:
  bool OpenCreatePanel() override;
  std::vector<Engine::GameObject*> Panels() override;
};

// The older profile hub, in the scene `Settings_KidsInformation`: its controls and its older
// create, details and edit panels are found by name under it.
class CreateKidsPopup;
class EditKidsPopup;
class SelectKidsPopup;

class KidsInformation : public ProfileHub {
 public:
  KidsInformation() : ProfileHub(Layout{"Create_btn", "Back_btn_main", "ProfileScrollView"}) {}

  Engine::Ref<CreateKidsPopup> createKidsInfo;
  Engine::Ref<SelectKidsPopup> selectKidsInfo;
  Engine::Ref<EditKidsPopup> editKidsPopup;

 protected:
  void Awake() override;
  bool OpenCreatePanel() override;
  std::vector<Engine::GameObject*> Panels() override;
};

// The profile list panel of the profile settings: controls under "adaptive_profileList", the older
// details and edit panels, a next button. Its create button opens nothing once the checks pass,
// and its back and next buttons do nothing (what they should do is not settled); the back button
// shows only when the previous scene is the settings menu.
class ProfileSettingsVAZ : public ProfileHub {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, CREATE_PROFILE = 1, BACK = 2, NEXT = 3, MAX_COUNT = 4)

  ProfileSettingsVAZ()
      : ProfileHub(Layout{"adaptive_profileList/Create_btn",
                          "adaptive_profileList/adaptiveprofile_title/back_btn",
                          "adaptive_profileList/ProfileScrollView"}) {}

  Engine::Ref<SelectKidsPopup> selectKidsInfo;
  Engine::Ref<EditKidsPopup> editKidsPopup;
  Engine::Ref<Engine::Button> nextBtn;

  void OnClickNextBtn() {}
  void OnClickBackBtn() override {}
  // Only the create event is handled.
  void OnClickEvent(CLICK_EVENT event);

 protected:
  void Awake() override;
  bool OpenCreatePanel() override { return false; }
  std::vector<Engine::GameObject*> Panels() override;
  bool ShowsBackOnStart() const override { return false; }
};

}  // namespace ProfilesUi
