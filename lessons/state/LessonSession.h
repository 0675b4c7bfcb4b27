#pragma once
// The lesson's session: the lesson chosen on the map or by the lesson flow, the page list shown,
// the exercise opened, the review detour, the reward and the town curriculum of the current play.
// The one writer of the play state, which stays as the mirror every layer reads; per world, main
// thread only.
//
//   LessonSession::ChooseLesson(row.VazLessonMid);  // the map's lesson button
//   LessonSession::StartReviewDetour();             // an adaptive page before the next one
#include <functional>
#include <optional>
#include <string>

#include "appbase/state/ExerciseInfo.h"
#include "appbase/state/GlobalStateData.h"

namespace Lessons {

class LessonSession {
 public:
  // The mode chosen on the mode screen (none again after the intro).
  static void BeginPlay(PlayMode mode);

  // The lesson whose pages are shown, launched and cleared.
  static void ChooseLesson(const std::string& lessonMid);
  // The lesson the server or the learning manager suggests is the lesson chosen as well.
  static void ChooseTryMeLesson(const std::string& lessonMid);
  // Keeps the server's suggested lesson without choosing it.
  static void KeepTryMeLesson(const std::string& lessonMid);
  // Back on the map at the suggested lesson, with the lesson list shown.
  static void ReturnToTryMeLesson();
  // The position of the suggested lesson in its curriculum.
  static void SetLessonIndex(int index);

  // The map shows the lesson list, or the pages of one lesson.
  static void ShowLessonList();
  static void ShowLessonPages();

  // The exercise the next activity scene takes, made the current one.
  static void OpenExercise(const ExerciseInfo& exercise);
  // The current exercise without opening it for a scene (the balloon game, the clear controls).
  static void SetCurrentExercise(const ExerciseInfo& exercise);
  // The current exercise starts now (its records' playing time counts from here).
  static void StartExerciseClock();
  // Whether the activity's end goes straight back instead of offering a replay.
  static void SetPlayOnce(bool playOnce);

  // An adaptive page is played before the next one; the current page is the one to come back to.
  static void StartReviewDetour();
  // The detour is over: back at the lesson of the page it left (when known), the page forgotten.
  static void EndReviewDetour(const std::optional<std::string>& lessonOfDetourPage);

  // Whether every lesson of the current curriculum is cleared.
  static void SetCurriculumClear(bool cleared);
  // The reward the server answered for the lesson (-1: none).
  static void SetReward(int rewardMid);
  // While the reward popup or the reward list is open.
  static void SetRewardsPopupOpen(bool open);
  // The curriculum picked in the town.
  static void ChooseTownCurriculum(int index);

  // The check run before the tutorial switch is read; the root object installs it.
  static void InstallTutorialCheck(std::function<void()> check);
  // Whether the activity opens with its tutorial.
  static void SetTutorial(bool tutorial);
};

}  // namespace Lessons
