/*
 * Runs the tutorial hook, if set, before reading the flag.
 */
#include "appbase/state/PlayState.h"

bool PlayState::IsTutorial() {
  if (auto& hook = *OnCallTutorialAble) hook();
  return *isTutorial;
}
