#pragma once
// The older details screen of one profile: name, gender, birth year, avatar and whether it is the
// current profile; edit opens the older edit form.
// Serves the older hub's scene `Settings_KidsInformation`; the renewal hub (the one the settings
// menu opens) has `VAZSelectKidsPopup_new`. Both stand on `ProfileDetails`.
#include "profiles_ui/profiles/ProfileDetails.h"

namespace ProfilesUi {

class EditKidsPopup;

class SelectKidsPopup : public ProfileDetails {
 public:
  Engine::Ref<EditKidsPopup> editKidsPopup;

  void Open(const std::string& profileID) override;
  void OnRefresh() override { UpdateData(); }
  void UpdateData() override;

  // The screen "SelectKidsInfo" under `parent` (the hub), hidden, with its controls at their paths.
  static SelectKidsPopup* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
  // Finds the controls at their paths (those not set yet).
  void FindControls();
  void OpenEditForm() override;
};

}  // namespace ProfilesUi
