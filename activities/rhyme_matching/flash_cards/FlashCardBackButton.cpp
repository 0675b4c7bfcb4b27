#include "activities/rhyme_matching/flash_cards/FlashCardBackButton.h"

#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/ui/Button.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace FlashCards {

void FlashCardBackButton::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<FlashCardBackButton> self = this;
    button->onClick.AddListener([self] {
      if (self) self->BackButtonClicked();
    });
  }
}

void FlashCardBackButton::BackButtonClicked() {
  auto* button = GetComponent<Engine::Button>();
  if (button && !button->interactable()) return;
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  Lessons::LessonRoot::BeforeSceneChange();
  if (button) button->SetInteractable(false);
}

}  // namespace FlashCards
