/*
 * Changes the shared play state through named steps, so that fields which belong together are
 * written together. Other lesson code, such as ExerciseLaunch, calls these steps and reads the
 * results back from GlobalStateData.
 */
#include "lessons/state/LessonSession.h"

#include <utility>

#include "appbase/services/PlayOnceSwitch.h"
#include "platform/scene/Runtime.h"

namespace Lessons {

namespace {

// The base learning manager's launch sets the play-once switch through the session.
[[maybe_unused]] const bool installed = [] {
  // Runs once, when the constant is initialised at start-up; the constant exists only to trigger
  // this assignment.
  PlayOnceSwitch::set = [](bool playOnce) { LessonSession::SetPlayOnce(playOnce); };
  return true;
}();

}  // namespace

void LessonSession::BeginPlay(PlayMode mode) { *GlobalStateData::playMode = mode; }

void LessonSession::ChooseLesson(const std::string& lessonMid) {
  *GlobalStateData::vaz_lesson_mid = lessonMid;
}

void LessonSession::ChooseTryMeLesson(const std::string& lessonMid) {
  *GlobalStateData::tryMeLesson = lessonMid;
  *GlobalStateData::vaz_lesson_mid = lessonMid;
}

// Unlike ChooseTryMeLesson, this leaves the current lesson alone; ReturnToTryMeLesson can switch
// to the kept one later.
void LessonSession::KeepTryMeLesson(const std::string& lessonMid) {
  *GlobalStateData::tryMeLesson = lessonMid;
}

void LessonSession::ReturnToTryMeLesson() {
  *GlobalStateData::vaz_lesson_mid = *GlobalStateData::tryMeLesson;
  *GlobalStateData::currentLessonState = LessonState::MORELESSON;
}

void LessonSession::SetLessonIndex(int index) { *GlobalStateData::vaz_lesson_index = index; }

void LessonSession::ShowLessonList() { *GlobalStateData::currentLessonState = LessonState::MORELESSON; }

void LessonSession::ShowLessonPages() { *GlobalStateData::currentLessonState = LessonState::MOREPAGE; }

void LessonSession::OpenExercise(const ExerciseInfo& exercise) { *GlobalStateData::exerciseInfo = exercise; }

// Writes the same field as OpenExercise. The difference lies in ExerciseLaunch, whose Open also
// keeps the exercise for the next Take.
void LessonSession::SetCurrentExercise(const ExerciseInfo& exercise) {
  *GlobalStateData::exerciseInfo = exercise;
}

// Stores a point in time, not a duration: started at 12 and looked at when the clock says 20, the
// exercise has run 8 seconds.
void LessonSession::StartExerciseClock() { *GlobalStateData::startExeciseTime = Engine::Time::time(); }

void LessonSession::SetPlayOnce(bool playOnce) { *GlobalStateData::isExercisePlayOnce = playOnce; }

// Call this before the detour's page is opened: it saves the current page id, which opening
// another exercise overwrites.
void LessonSession::StartReviewDetour() {
  *GlobalStateData::isAdaptive = true;
  *GlobalStateData::beforeExerciseMid = GlobalStateData::exerciseInfo->strContentID;
}

// Without a value the current lesson stays as it is. The saved page id is erased here, so read it
// before this call.
void LessonSession::EndReviewDetour(const std::optional<std::string>& lessonOfDetourPage) {
  if (lessonOfDetourPage) *GlobalStateData::vaz_lesson_mid = *lessonOfDetourPage;
  GlobalStateData::beforeExerciseMid->clear();
  *GlobalStateData::isAdaptive = false;
}

void LessonSession::SetCurriculumClear(bool cleared) { *GlobalStateData::isCurriculumClear = cleared; }

void LessonSession::SetReward(int rewardMid) { *GlobalStateData::rewardMid = rewardMid; }

void LessonSession::SetRewardsPopupOpen(bool open) { *GlobalStateData::isRewardsPopup = open; }

void LessonSession::ChooseTownCurriculum(int index) { *GlobalStateData::TownCurriculumIndex = index; }

// Replaces the check set before; it does not add a second one.
void LessonSession::InstallTutorialCheck(std::function<void()> check) {
  *GlobalStateData::OnCallTutorialAble = std::move(check);
}

void LessonSession::SetTutorial(bool tutorial) { *GlobalStateData::isTutorial = tutorial; }

}  // namespace Lessons
