#pragma once
// The renewal create form, a panel of the renewal profile hub: name, avatar (carousel), birth
// date (calendar), the two sliders, the review widgets and the interests. Save reloads the store
// (after the Korean embedded edition's server check), checks the input, asks, and hands the new
// record to the store; back and a creation without the next-scene hook close it with a reload.
// Serves the renewal hub's scene `Settings_VAZKidsInformation_renewal`, the one the settings menu's
// profiles button opens; the older hub's scene has `CreateKidsPopup`. Both stand on `ProfileForm`.
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "profiles_ui/forms/ProfileForm.h"

namespace ProfilesUi {

class VAZCreateKidsPopup_new : public ProfileForm {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, SAVE = 3, BIRTH_YEAR_EDIT = 4, LEVEL = 5,
                     MAX_COUNT = 6)
  static constexpr int defualtScreenTimeValue = 40;
  static constexpr int defualtLearningGoalValue = 10;

  void Open();
  void Initialized();
  void OnClickEvent(CLICK_EVENT event) { DispatchClick(static_cast<int>(event)); }
  bool OnInputDataCheck() override;
  int GetBirthTime() const;
  void OnSaveEvent() override;
  void OnClose() override;

  // The form "VAZCreateKidsPopup" under `parent`, hidden, with its controls at their paths below
  // "ScrollView/Viewport/Content/" and its own character picker and calendar.
  static VAZCreateKidsPopup_new* Make(Engine::Transform* parent);

 protected:
  void Awake() override;
  Engine::Routine SaveFlow() override { return OnCreateEvent(); }
  void OpenBirthPicker() override { OpenCalendar(); }
  void Start() override;

 private:
  bool started_ = false;
};

}  // namespace ProfilesUi
