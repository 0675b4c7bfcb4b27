/*
 * Answers from the app's tutorial flag; without a LessonRoot the answer is false, so
 * StemCountSortManager shows its tutorial hand.
 */
#include "activities/stem/count_sort/ExerciseHelper.h"

#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonRoot.h"

namespace ZentriStemCommon {

bool ExerciseHelper::IsClearedExercise() {
  if (!Lessons::LessonRoot::Present()) return false;
  return !GlobalStateData::IsTutorial();
}

}  // namespace ZentriStemCommon
