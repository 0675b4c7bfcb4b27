#pragma once
// The older create form, a panel of the older profile hub: name, avatar (carousel), gender and
// birth year. Save reloads the store (after the Korean embedded edition's server check), checks
// the input, asks, and hands the new record to the store; then the hub's list is refreshed and
// the form closes with a reload. Every opening starts from an empty form.
// Serves the older hub's scene `Settings_KidsInformation`; the settings menu's profiles button opens
// the renewal hub, whose create form is `VAZCreateKidsPopup_new`. Both stand on `ProfileForm`.
#include "profiles_ui/forms/OlderKidsForm.h"

namespace ProfilesUi {

class CreateKidsPopup : public OlderKidsForm {
 public:
  void Open();
  void Initialized();
  bool OnInputDataCheck() override;
  void OnSaveEvent() override;
  void OnClose() override;

  // The form "CreateKidsInfo" under `parent` (the hub), hidden, with its controls at their paths;
  // the hub's year picker "BirthYear_Popup" is made under `parent` when missing.
  static CreateKidsPopup* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
  Engine::Routine SaveFlow() override { return OnCreateEvent(); }
  void Start() override;

 private:
  bool started_ = false;
};

}  // namespace ProfilesUi
