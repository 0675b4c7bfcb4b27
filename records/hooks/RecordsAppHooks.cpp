/*
 * Holds one set of callbacks per world and answers each query through the matching one, or with an
 * empty value when it is unset. Current gives the set itself, so a layer installs a hook by
 * assigning the field.
 */
#include "records/hooks/RecordsAppHooks.h"

#include "platform/runtime/PerWorld.h"

namespace {

Engine::PerWorld<RecordsAppHooks> hooks;

}  // namespace

RecordsAppHooks& RecordsAppHooks::Current() { return *hooks; }

// Calling an empty std::function throws, so each getter tests its hook first.
bool RecordsAppHooks::IsOfflineMode() { return hooks->isOfflineMode && hooks->isOfflineMode(); }

::ExerciseInfo RecordsAppHooks::ExerciseInfo() {
  return hooks->exerciseInfo ? hooks->exerciseInfo() : ::ExerciseInfo(0, 0, 0, 0);
}

float RecordsAppHooks::StartExeciseTime() {
  return hooks->startExeciseTime ? hooks->startExeciseTime() : 0.0f;
}

std::string RecordsAppHooks::HoplarkAppID() {
  return hooks->hoplarkAppID ? hooks->hoplarkAppID() : std::string();
}

std::optional<GlobalAccountIds> RecordsAppHooks::GlobalAccountInfo() {
  return hooks->globalAccountInfo ? hooks->globalAccountInfo() : std::nullopt;
}

std::optional<std::string> RecordsAppHooks::ProfileStore() {
  return hooks->profileStore ? hooks->profileStore() : std::nullopt;
}
