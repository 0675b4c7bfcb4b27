#include "lessons/flow/LessonFlow.h"

#include "appbase/services/AppHooks.h"
#include "appbase/services/AppServices.h"
#include "appbase/state/PlayState.h"
#include "lessons/balloon/ScreenShotData.h"
#include "lessons/balloon/SequenceBalloonPopManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/launch/ContentTables.h"
#include "lessons/learning/LearningManager.h"
#include "lessons/map/MainScene.h"
#include "lessons/progress/StorageDataController.h"
#include "lessons/progress/WebDataController.h"
#include "lessons/qa/ExerciseQAScene.h"
#include "web/LauncherProgress.h"

namespace {

// The launcher answers kept in the play state; the reward list reloaded by the learning manager.
class PlayStateLauncherProgress : public ILauncherProgress {
 public:
  void SetTryMeLesson(const std::string& lesson) override {
    *PlayState::tryMeLesson = lesson;
    *PlayState::vaz_lesson_mid = lesson;
  }
  void SetRewardMid(int reward) override { *PlayState::rewardMid = reward; }
  void GetRewardData(std::function<void()> onDone) override {
    if (auto* learning = LearningManager::Instance()) learning->GetRewardData(std::move(onDone));
  }
};

}  // namespace

void LessonFlow::Install() {
  auto& app = AppHooks::Current();
  app.addLearningManager = [](Engine::GameObject* root) -> LearningManagerBase* {
    return root->AddComponent<LearningManager>();
  };
  app.makeStorageDataController = [](const std::string& path) -> std::unique_ptr<IDataController> {
    return StorageDataController::AtPath(path);
  };
  app.makeWebDataController = []() -> std::unique_ptr<IDataController> {
    return std::make_unique<WebDataController>();
  };
  ILauncherProgress::Install(std::make_shared<PlayStateLauncherProgress>());
  app.takeScreenshot = [](std::function<void()> onStart, std::function<void()> onFinish) {
    auto* root = LearningManager::Instance();
    if (!root) {
      if (onStart) onStart();
      if (onFinish) onFinish();
      return;
    }
    root->StartRoutine(ScreenShotData::DelayTakeScreenshot(std::move(onStart), std::move(onFinish)));
  };
  ContentTables::Register();
  SequenceManager::RegisterTemplate();
  SequenceBalloonPopManager::RegisterScene();
  MainScene::Register();
  ExerciseQAScene::Register();
}
