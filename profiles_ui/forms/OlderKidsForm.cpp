/*
 * Turns clicks on an older form's four buttons into events, and each event into closing, choosing
 * an avatar, saving or choosing a birth year.
 */
#include "profiles_ui/forms/OlderKidsForm.h"

#include "platform/ui/Button.h"

namespace ProfilesUi {

void OlderKidsForm::WireButtons() {
  Engine::Ref<OlderKidsForm> self(this);
  // Buttons a form lacks are skipped, and the listener tests the form again at click time.
  auto wire = [self](Engine::Button* button, CLICK_EVENT event) {
    if (button)
      button->onClick.AddListener([self, event] {
        if (self) self->OnClickEvent(event);
      });
  };
  wire(birthYButton.Get(), CLICK_EVENT::BIRTH_YEAR_EDIT);
  wire(backBtn.Get(), CLICK_EVENT::BACK);
  wire(editBtn.Get(), CLICK_EVENT::EDIT);
  wire(saveBtn.Get(), CLICK_EVENT::SAVE);
}

void OlderKidsForm::OnClickEvent(CLICK_EVENT event) {
  switch (event) {
    case CLICK_EVENT::BACK:
      OnClose();
      break;
    case CLICK_EVENT::EDIT:
      OpenAvatarPicker();
      break;
    case CLICK_EVENT::SAVE:
      // Saving may wait across frames, so it is started as a routine.
      StartRoutine(SaveFlow());
      break;
    case CLICK_EVENT::BIRTH_YEAR_EDIT:
      OpenYearPicker();
      break;
    default:
      break;
  }
}

}  // namespace ProfilesUi
