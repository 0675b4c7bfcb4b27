/*
 * Awake subscribes OnClick to the Button on the same object, and OnClick uses that button's
 * interactable flag to act only once.
 */
#include "activities/counting/kittens_mittens/NumberKsMsBackButton.h"

#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/ui/Button.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ZentriExerciseNumbersKittensMittens {

void NumberKsMsBackButton::Awake() {
  auto* button = GetComponent<Engine::Button>();
  if (!button) return;
  // The button's listener may outlive this component, so it tests a Ref before calling.
  Engine::Ref<NumberKsMsBackButton> self = this;
  button->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
}

void NumberKsMsBackButton::OnClick() {
  auto* button = GetComponent<Engine::Button>();
  // OnClick is public, so direct calls after the first press are turned away too.
  if (!button || !button->interactable()) return;
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  Lessons::LessonRoot::BeforeSceneChange();
  // Only the first press counts.
  button->SetInteractable(false);
}

}  // namespace ZentriExerciseNumbersKittensMittens
