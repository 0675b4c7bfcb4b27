#include "activities/stem/count_sort/ExerciseHelper.h"

#include "appbase/state/PlayState.h"
#include "lessons/state/LessonRoot.h"

namespace ZentriStemCommon {

bool ExerciseHelper::IsClearedExercise() {
  if (!Lessons::LessonRoot::Present()) return false;
  return !PlayState::IsTutorial();
}

}  // namespace ZentriStemCommon
