#pragma once
// The flash cards' back button: stops every sound, reports the unit closed with the back button and
// leaves to the previous scene; once (the button goes non-interactive).
#include "platform/scene/GameObject.h"

namespace FlashCards {

class FlashCardBackButton : public Engine::MonoBehaviour {
 public:
  void BackButtonClicked();

 protected:
  void Awake() override;
};

}  // namespace FlashCards
