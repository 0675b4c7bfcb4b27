#pragma once
// The play state of the lesson flow, per world: the current and the recommended lesson, the
// exercise being played, the reward of the last completion and the flags that decide what an
// activity's end does. The root object and the launcher write it; the stores, the frame and the
// lesson map read it.
#include <string>

#include "lessons/state/ExerciseInfo.h"
#include "platform/runtime/Enum.h"

VESK_ENUM(LessonState, int, MOREPAGE = 0, MORELESSON = 1)
VESK_ENUM(PlayMode, int, None = 0, Play = 1, Learn = 2)

struct LessonPlayState {
  // The current lesson (`VazLessonMid`).
  std::string vaz_lesson_mid;
  // The lesson the progress store recommends next, lower case.
  std::string tryMeLesson;
  int vaz_lesson_index = 0;
  ExerciseInfo exerciseInfo;
  // The reward of the last completion; -1 when none.
  int rewardMid = -1;
  bool isRewardsPopup = false;
  bool isAdaptive = false;
  // The page to come back to after a review detour.
  std::string beforeExerciseMid;
  LessonState currentLessonState = LessonState::MORELESSON;
  PlayMode playMode = PlayMode::None;

  // The exercise ends after one activity (everything but the town map; always offline).
  bool isExercisePlayOnce = false;
  bool isCurriculumClear = false;
  bool isOfflineMode = false;
  // Engine time in seconds when the current exercise started.
  float startExeciseTime = 0;

  static LessonPlayState& Current();

  // The preference key of the current result's best value: the current profile's id (offline
  // the stored offline profile id) followed by the exercise's page id, or its numeric id when the
  // page id is empty. "EXERCISESCORETESTKEY" with no profile store and no content id; empty (an
  // error is logged) with a profile but no content id.
  static std::string BestScoreKey();
  // True when the current lesson has no progress record or the page is not cleared in it.
  static bool IsTutorialContentId(const std::string& pageId);
  // The current exercise is played for the first time.
  static bool IsTutorial() { return IsTutorialContentId(Current().exerciseInfo.strContentID); }
};
