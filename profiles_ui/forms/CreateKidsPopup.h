#pragma once
// The older create form, a panel of the older profile hub: name, avatar (carousel), gender and
// birth year. Save reloads the store (after the Korean embedded edition's server check), checks
// the input, asks, and hands the new record to the store; then the hub's list is refreshed and
// the form closes with a reload. Every opening starts from an empty form.
#include "platform/runtime/Enum.h"
#include "profiles_ui/forms/ProfileForm.h"

class CreateKidsPopup : public ProfileForm {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, SAVE = 3, BIRTH_YEAR_EDIT = 4,
                     MAX_COUNT = 5)

  void Open();
  void Initialized();
  void OnClickEvent(CLICK_EVENT event);
  bool OnInputDataCheck() override;
  void OnEditProfileImgFinish(int index);
  void OnSaveEvent() override;
  void OnClose();

  // The form "CreateKidsInfo" under `parent` (the hub), hidden, with its controls at their paths;
  // the hub's year picker "BirthYear_Popup" is made under `parent` when missing.
  static CreateKidsPopup* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool started_ = false;
};
