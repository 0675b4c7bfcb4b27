#include "lessons/state/LessonSession.h"

#include <utility>

#include "appbase/services/PlayOnceSwitch.h"
#include "platform/scene/Runtime.h"

namespace Lessons {

namespace {

// The base learning manager's launch sets the play-once switch through the session.
[[maybe_unused]] const bool installed = [] {
  PlayOnceSwitch::set = [](bool playOnce) { LessonSession::SetPlayOnce(playOnce); };
  return true;
}();

}  // namespace

void LessonSession::BeginPlay(PlayMode mode) { *PlayState::playMode = mode; }

void LessonSession::ChooseLesson(const std::string& lessonMid) { *PlayState::vaz_lesson_mid = lessonMid; }

void LessonSession::ChooseTryMeLesson(const std::string& lessonMid) {
  *PlayState::tryMeLesson = lessonMid;
  *PlayState::vaz_lesson_mid = lessonMid;
}

void LessonSession::KeepTryMeLesson(const std::string& lessonMid) { *PlayState::tryMeLesson = lessonMid; }

void LessonSession::ReturnToTryMeLesson() {
  *PlayState::vaz_lesson_mid = *PlayState::tryMeLesson;
  *PlayState::currentLessonState = LessonState::MORELESSON;
}

void LessonSession::SetLessonIndex(int index) { *PlayState::vaz_lesson_index = index; }

void LessonSession::ShowLessonList() { *PlayState::currentLessonState = LessonState::MORELESSON; }

void LessonSession::ShowLessonPages() { *PlayState::currentLessonState = LessonState::MOREPAGE; }

void LessonSession::OpenExercise(const ExerciseInfo& exercise) { *PlayState::exerciseInfo = exercise; }

void LessonSession::SetCurrentExercise(const ExerciseInfo& exercise) { *PlayState::exerciseInfo = exercise; }

void LessonSession::StartExerciseClock() { *PlayState::startExeciseTime = Engine::Time::time(); }

void LessonSession::SetPlayOnce(bool playOnce) { *PlayState::isExercisePlayOnce = playOnce; }

void LessonSession::StartReviewDetour() {
  *PlayState::isAdaptive = true;
  *PlayState::beforeExerciseMid = PlayState::exerciseInfo->strContentID;
}

void LessonSession::EndReviewDetour(const std::optional<std::string>& lessonOfDetourPage) {
  if (lessonOfDetourPage) *PlayState::vaz_lesson_mid = *lessonOfDetourPage;
  PlayState::beforeExerciseMid->clear();
  *PlayState::isAdaptive = false;
}

void LessonSession::SetCurriculumClear(bool cleared) { *PlayState::isCurriculumClear = cleared; }

void LessonSession::SetReward(int rewardMid) { *PlayState::rewardMid = rewardMid; }

void LessonSession::SetRewardsPopupOpen(bool open) { *PlayState::isRewardsPopup = open; }

void LessonSession::ChooseTownCurriculum(int index) { *PlayState::TownCurriculumIndex = index; }

void LessonSession::InstallTutorialCheck(std::function<void()> check) {
  *PlayState::OnCallTutorialAble = std::move(check);
}

void LessonSession::SetTutorial(bool tutorial) { *PlayState::isTutorial = tutorial; }

}  // namespace Lessons
