/*
 * Routes each request of the lesson flow to one of three places, tried in order: the operation set
 * on this world's LessonRoot, the app's navigator, then a fixed fallback. The first one found
 * takes the whole request, so an operation that is set replaces the navigator's step and does not
 * add to it. It must then also run any callback it is given.
 */
#include "lessons/state/LessonRoot.h"

#include "appbase/navigation/AppNavigator.h"
#include "appbase/services/AppServices.h"
#include "appbase/state/GlobalStateData.h"
#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<LessonRoot> root;
AppNavigator* App() { return AppNavigator::Instance(); }
}  // namespace

LessonRoot& LessonRoot::Current() { return *root; }

// `present` can be true without a navigator, so a true result does not mean App() can be used; the
// operations below test it themselves.
bool LessonRoot::Present() { return root->present || App(); }

IDataController* LessonRoot::DataController() {
  // A provider that is set decides alone: if it returns null, the navigator's store is not tried.
  if (root->dataController) return root->dataController();
  return App() ? App()->DataController() : nullptr;
}

bool LessonRoot::IsClearedContentId(const std::string& pageId) {
  IDataController* store = DataController();
  const LessonDataInfo* record = store ? store->GetDataInfo(*GlobalStateData::vaz_lesson_mid) : nullptr;
  // No store or no record means not cleared, so an unknown page answers false here.
  return record && record->IsClearExercise(pageId);
}

void LessonRoot::ClearExercise(Action onComplete) {
  if (root->clearExercise) return root->clearExercise(std::move(onComplete));
  if (App()) return App()->ClearExercise(std::move(onComplete));
  // With nobody to clear the exercise, the callback still runs at once, so a flow waiting for it
  // goes on.
  if (onComplete) onComplete();
}
bool LessonRoot::CheckLastActivity() {
  if (root->checkLastActivity) return root->checkLastActivity();
  return App() && App()->CheckLastActivity();
}
void LessonRoot::GoToNextActivity() {
  if (root->goToNextActivity) return root->goToNextActivity();
  if (App()) App()->GoToNextActivity();
}
bool LessonRoot::IsAdaptiveActivity() {
  if (root->isAdaptiveActivity) return root->isAdaptiveActivity();
  return App() && App()->IsAdaptiveActivity();
}
void LessonRoot::GotoAdaptiveActivity() {
  if (root->gotoAdaptiveActivity) return root->gotoAdaptiveActivity();
  if (App()) App()->GotoAdaptiveActivity();
}
void LessonRoot::ShowRewardPopup(std::function<void(bool)> onAnswer) {
  if (root->showRewardPopup) return root->showRewardPopup(std::move(onAnswer));
  if (App()) return App()->ShowRewardPopup(std::move(onAnswer));
  // Answers false at once, so the caller is not left waiting for a popup that does not open.
  if (onAnswer) onAnswer(false);
}
void LessonRoot::RepeatExercise() {
  if (root->repeatExercise) return root->repeatExercise();
  if (App()) App()->RepeatExercise();
}
void LessonRoot::LessonClearExercise() {
  if (root->lessonClearExercise) return root->lessonClearExercise();
  if (App()) App()->LessonClearExercise();
}
void LessonRoot::ClearCurriculum(bool isBack) {
  if (root->clearCurriculum) return root->clearCurriculum(isBack);
  if (App()) App()->ClearCurriculum(isBack);
}
void LessonRoot::ShowDailySystemPopup(Action onComplete) {
  if (root->showDailySystemPopup) return root->showDailySystemPopup(std::move(onComplete));
  if (App()) return App()->ShowDailySystemPopup(std::move(onComplete));
  if (onComplete) onComplete();
}
void LessonRoot::BeforeSceneChange(Action onLoaded) {
  if (root->beforeSceneChange) return root->beforeSceneChange(std::move(onLoaded));
  // Without a navigator no scene loads, so `onLoaded` is dropped, unlike the callbacks above that
  // run anyway.
  if (App()) App()->BeforeSceneChange(std::move(onLoaded));
}
void LessonRoot::ReloadCurrentScene() {
  if (root->reloadCurrentScene) return root->reloadCurrentScene();
  if (App()) App()->NextSceneChange(App()->GetCurrentScene());
}
void LessonRoot::StopDelayAction() {
  if (root->stopDelayAction) return root->stopDelayAction();
  if (App()) App()->StopDelayAction();
}
void LessonRoot::ReStartApplication() {
  if (root->reStartApplication) return root->reStartApplication();
  if (App()) App()->ReStartApplication();
}

}  // namespace Lessons
