/*
 * Keeps the last opened exercise per world and builds launches from it; tutorial and replay are
 * worked out on each Take or Own, not stored at Open.
 */
#include "lessons/state/ExerciseLaunch.h"

#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<ExerciseInfo> opened;
}

void ExerciseLaunch::Open(const ExerciseInfo& exercise) {
  LessonSession::OpenExercise(exercise);
  *opened = exercise;
}

void ExerciseLaunch::SetCurrent(const ExerciseInfo& exercise) { LessonSession::SetCurrentExercise(exercise); }

ExerciseLaunch ExerciseLaunch::Take() { return Own(*opened); }

ExerciseLaunch ExerciseLaunch::Own(const ExerciseInfo& exercise) {
  ExerciseLaunch launch;
  launch.exercise = exercise;
  launch.tutorial = GlobalStateData::IsTutorial();
  // With a root object, replay is simply the opposite of tutorial.
  launch.replay = LessonRoot::Present() && !launch.tutorial;
  return launch;
}

}  // namespace Lessons
