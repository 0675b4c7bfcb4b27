#pragma once
// What the older create and edit forms share: their four buttons (birth year, back, avatar, save)
// and what a click on each does. Each form says how it saves and closes.
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "profiles_ui/forms/ProfileForm.h"

namespace ProfilesUi {

class OlderKidsForm : public ProfileForm {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, SAVE = 3, BIRTH_YEAR_EDIT = 4,
                     MAX_COUNT = 5)

  void OnClickEvent(CLICK_EVENT event);
  virtual void OnClose() = 0;

 protected:
  // Sends the buttons' clicks to OnClickEvent (once the controls are found).
  void WireButtons();
  // The store flow a save starts.
  virtual Engine::Routine SaveFlow() = 0;
};

}  // namespace ProfilesUi
