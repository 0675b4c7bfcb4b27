#pragma once
// The renewal profile hub of the settings pages: the list's cells open the renewal details screen;
// its panels are set in its template.
#include "profiles_ui/profiles/ProfileHub.h"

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
