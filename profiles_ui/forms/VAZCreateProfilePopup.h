#pragma once
// The stand-alone create form of the profile popup scene: name, avatar (the one-page picker),
// birth year (the year picker), the two sliders and the review widgets. Save checks at once, asks,
// and hands the new record to the store; after the creation the owner's `OnCreateFinish` runs
// with the form's close. Back asks before it closes; closing does not reload the store.
// Serves the earlier hub `VAZProfilePopupManager` of the profile popup scene; the scene the app
// builds is driven by the current hub `VAZProfilePopupMgr`, whose add opens the wizard
// `VAZCreateProfilePopupV2` instead. It stands on `ProfileForm` with the hubs' create forms.
#include <functional>

#include "platform/runtime/Enum.h"
#include "profiles_ui/forms/ProfileForm.h"

namespace ProfilesUi {

class VAZChooseProfileImgPopup;

class VAZCreateProfilePopup : public ProfileForm {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, SAVE = 3, BIRTH_YEAR_EDIT = 4,
                     MAX_COUNT = 5)
  static constexpr int defualtScreenTimeValue = 40;
  static constexpr int defualtLearningGoalValue = 10;

  Engine::Ref<Engine::GameObject> birthStateNone, birthStateEdit, selectName;
  Engine::Ref<Engine::Button> backButton, closeBtn;
  Engine::Ref<VAZChooseProfileImgPopup> ChoooseProfilePopup;
  Engine::Ref<Engine::RectTransform> content;
  // Set by the owner: runs after a creation with the form's close as its continuation.
  std::function<void(std::function<void()>)> OnCreateFinish;

  void Open();
  void Initialized();
  void OnClickEvent(CLICK_EVENT event);
  bool OnInputDataCheck() override;
  // The picture at that position of the loaded set.
  void OnEditProfileImgFinish(int position) override;
  void OnSaveEvent() override;
  void OnClose() override;
  void Close();

  // The form "CreateProfilePopup" under `parent` (the popup scene's "VAZProfilePopup"), with its
  // controls at their paths; the avatar picker "Choose_profileimg" and the year picker
  // "BirthYear_Popup" are made under `parent` when missing. Hidden once created.
  static VAZCreateProfilePopup* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
  Engine::Routine SaveFlow() override { return OnCreateEvent(); }
  void OpenBirthPicker() override;

 private:
  void ShowBirthState(bool chosen);
  bool opening_ = false;
};

}  // namespace ProfilesUi
