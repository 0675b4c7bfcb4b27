/*
 * Connects the lesson code to the rest of the app: it installs the launcher's progress hooks, then
 * registers content tables, the frame template and the scenes. The installed flag is kept per
 * world, so a new world needs its own Install call.
 */
#include "lessons/flow/LessonFlow.h"

#include "appbase/services/AppServices.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/balloon/SequenceBalloonPopManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/ContentTables.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/MainScene.h"
#include "lessons/qa/ExerciseQAScene.h"
#include "lessons/state/LessonSession.h"
#include "platform/runtime/PerWorld.h"
#include "web/LauncherProgress.h"

namespace Lessons {

namespace {

// The launcher answers kept in the play state; the reward list reloaded by the learning manager.
class PlayStateLauncherProgress : public ILauncherProgress {
 public:
  void SetTryMeLesson(const std::string& lesson) override { LessonSession::ChooseTryMeLesson(lesson); }
  void SetRewardMid(int reward) override { LessonSession::SetReward(reward); }
  void GetRewardData(std::function<void()> onDone) override {
    // Without a learning manager the request is dropped and onDone is not called.
    if (auto* learning = LearningManager::Instance()) learning->GetRewardData(std::move(onDone));
  }
};

Engine::PerWorld<bool> installed(false);

}  // namespace

bool LessonFlow::IsInstalled() { return *installed; }

void LessonFlow::Install() {
  *installed = true;
  // The hooks hold no state of their own; they pass answers on to LessonSession and the learning
  // manager.
  ILauncherProgress::Install(std::make_shared<PlayStateLauncherProgress>());
  ContentTables::Register();
  SequenceManager::RegisterTemplate();
  SequenceBalloonPopManager::RegisterScene();
  MainScene::Register();
  ExerciseQAScene::Register();
}

}  // namespace Lessons
