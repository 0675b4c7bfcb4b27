#pragma once
// What the older create and edit forms share: their click events and the year picker as their birth
// picker. Each form says how it saves and closes.
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"
#include "profiles_ui/forms/ProfileForm.h"

namespace ProfilesUi {

class OlderKidsForm : public ProfileForm {
 public:
  VESK_ENUM_IN_CLASS(CLICK_EVENT, int, NONE = 0, BACK = 1, EDIT = 2, SAVE = 3, BIRTH_YEAR_EDIT = 4,
                     MAX_COUNT = 5)

  void OnClickEvent(CLICK_EVENT event) { DispatchClick(static_cast<int>(event)); }

 protected:
  void OpenBirthPicker() override { OpenYearPicker(); }
};

}  // namespace ProfilesUi
