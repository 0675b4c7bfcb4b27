#pragma once
// The older edit form, a panel of the older profile hub, opened on one stored profile by its
// details screen: name, avatar (carousel), gender and birth year. Save reloads the store, checks
// the input, asks, and sends the changes; an unchanged profile only closes. The changes go on a
// copy of the stored record, which takes them only once the store has accepted the edit.
// Serves the older hub's scene `Settings_KidsInformation`, opened by `SelectKidsPopup`; the renewal
// hub (the one the settings menu opens) has `VAZEditKidsPopup_new`. Both stand on `ProfileForm`.
#include <functional>
#include <string>

#include "profiles_ui/forms/OlderKidsForm.h"

namespace ProfilesUi {

class EditKidsPopup : public OlderKidsForm {
 public:
  std::string profile_ID;
  std::function<void()> OnUpdate;

  EditKidsPopup() { settings.wrapsAvatarIndex = true; }
  void Open(const std::string& profileID, std::function<void()> onUpdate);
  void Initialized();
  bool OnInputDataCheck() override;
  void OnSaveEvent() override;
  void OnClose() override;

  // The form "EditKidsInfo" under `parent` (the hub), hidden, with its controls at their paths and
  // the hub's year picker "BirthYear_Popup" (made under `parent` when missing).
  static EditKidsPopup* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
  Engine::Routine SaveFlow() override { return OnEditCheckEvent(); }
};

}  // namespace ProfilesUi
