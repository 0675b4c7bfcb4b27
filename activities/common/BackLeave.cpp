/*
 * Leaves an activity in a fixed order, with the button's interactable flag as the guard against
 * repeats.
 */
#include "activities/common/BackLeave.h"

#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Activities {

void LeaveByBackButton(Engine::Button* button) {
  // A null button has no guard, so the leave runs each time.
  if (button && !button->interactable()) return;
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  Lessons::LessonRoot::BeforeSceneChange();
  if (button) button->SetInteractable(false);
}

}  // namespace Activities
