#pragma once
// The exercise a launch opens, handed to the activity scene as one value: the exercise (its lesson
// page, activity type, content row and the row's master-data version), whether it is a replay of
// a cleared page and whether the activity opens with its tutorial. The launchers open it before
// the scene loads; the activity's manager takes it when it wakes and hands it on to the records,
// which stamp the activity's records with it (records/collection/HandedLaunch.h).
//
//   ExerciseLaunch::Open(ExerciseOfPage(pageId, type, row, version));  // the launcher
//   launch_ = ExerciseLaunch::Take();                                   // the activity
#include "appbase/state/ExerciseInfo.h"

namespace Lessons {

struct ExerciseLaunch {
  ExerciseInfo exercise;
  bool replay = false;
  bool tutorial = true;

  // The key of the activity's content row.
  int row() const { return exercise.exerciseID; }

  // Makes `exercise` the current play's exercise (through the lesson's session) and the one the
  // next activity scene takes.
  static void Open(const ExerciseInfo& exercise);
  // Makes `exercise` the current play's exercise without opening it for a scene: the one writer
  // of the play state's exercise besides Open (the balloon game, the debug clear controls).
  static void SetCurrent(const ExerciseInfo& exercise);
  // The exercise opened last (empty before the first), with replay and tutorial read from the
  // lesson's progress when taken: a scene reloaded after its page was cleared is a replay.
  // Without the root object nothing is a replay.
  static ExerciseLaunch Take();
  // An activity started on its own plays `exercise`, which is not the current play's.
  static ExerciseLaunch Own(const ExerciseInfo& exercise);
};

}  // namespace Lessons
