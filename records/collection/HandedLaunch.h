#pragma once
// The exercise an activity was handed at its launch, as the records stamp it: while the activity
// lives its records carry that exercise, not the play state's current one (which the balloon game
// or a debug clear may have moved on since).
//
//   HandedLaunch::Hand(launch_.exercise, this);       // the activity, when it takes its launch
//   auto exercise = HandedLaunch::StampedExercise();  // the records, when they stamp a record
#include "appbase/state/ExerciseInfo.h"
#include "platform/scene/Object.h"

namespace HandedLaunch {

// `exercise` stamps the records while `activity` lives; a later hand-over replaces it.
void Hand(const ExerciseInfo& exercise, Engine::Object* activity);
// The live activity's handed exercise, else the stamp source's current one.
ExerciseInfo StampedExercise();

}  // namespace HandedLaunch
