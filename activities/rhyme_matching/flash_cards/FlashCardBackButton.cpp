/*
 * Ties a click on the object's own button to leaving the activity; without a button, no listener
 * is added.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardBackButton.h"

#include "activities/common/BackLeave.h"
#include "platform/ui/Button.h"

namespace FlashCards {

void FlashCardBackButton::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    // Tested at the click, since the button may still hold the listener when this component is
    // gone.
    Engine::Ref<FlashCardBackButton> self = this;
    button->onClick.AddListener([self] {
      if (self) self->BackButtonClicked();
    });
  }
}

void FlashCardBackButton::BackButtonClicked() {
  Activities::LeaveByBackButton(GetComponent<Engine::Button>());
}

}  // namespace FlashCards
