/*
 * Checks actionType in both hooks, so a component stops its channel on only one event.
 */
#include "engine/sound/SelfStopSound.h"

#include "engine/sound/SoundManager.h"

void SelfStopSound::OnEnable() {
  if (actionType == ActionType::Enable) SoundManager::Stop(index);
}

void SelfStopSound::OnDisable() {
  if (actionType == ActionType::Disable) SoundManager::Stop(index);
}
