#include "lessons/state/LessonRoot.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<LessonRoot> root;

template <class F, class... Args>
void CallOr(const F& f, Args&&... args) {
  if (f) f(std::forward<Args>(args)...);
}
}  // namespace

LessonRoot& LessonRoot::Current() { return *root; }

IDataController* LessonRoot::DataController() {
  return root->dataController ? root->dataController() : nullptr;
}

void LessonRoot::ClearExercise(Action onComplete) {
  if (root->clearExercise) return root->clearExercise(std::move(onComplete));
  if (onComplete) onComplete();
}
bool LessonRoot::CheckLastActivity() { return root->checkLastActivity && root->checkLastActivity(); }
void LessonRoot::GoToNextActivity() { CallOr(root->goToNextActivity); }
bool LessonRoot::IsAdaptiveActivity() { return root->isAdaptiveActivity && root->isAdaptiveActivity(); }
void LessonRoot::GotoAdaptiveActivity() { CallOr(root->gotoAdaptiveActivity); }
void LessonRoot::ShowRewardPopup(std::function<void(bool)> onAnswer) {
  if (root->showRewardPopup) return root->showRewardPopup(std::move(onAnswer));
  if (onAnswer) onAnswer(false);
}
void LessonRoot::RepeatExercise() { CallOr(root->repeatExercise); }
void LessonRoot::LessonClearExercise() { CallOr(root->lessonClearExercise); }
void LessonRoot::ClearCurriculum(bool isBack) { CallOr(root->clearCurriculum, isBack); }
void LessonRoot::ShowDailySystemPopup(Action onComplete) {
  if (root->showDailySystemPopup) return root->showDailySystemPopup(std::move(onComplete));
  if (onComplete) onComplete();
}
void LessonRoot::BeforeSceneChange(Action onLoaded) { CallOr(root->beforeSceneChange, std::move(onLoaded)); }
void LessonRoot::ReloadCurrentScene() { CallOr(root->reloadCurrentScene); }
void LessonRoot::StopDelayAction() { CallOr(root->stopDelayAction); }
void LessonRoot::ReStartApplication() { CallOr(root->reStartApplication); }
