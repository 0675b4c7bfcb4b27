#pragma once
#include <functional>
#include <string>
#include <vector>

#include "appbase/navigation/AppNavigator.h"
#include "platform/scene/GameObject.h"

// A root object for tests: it installs itself when it wakes, as the app's root object does,
// records the scenes it is asked to enter and the times it goes back, and does nothing else.
class FakeAppNavigator : public Engine::MonoBehaviour, public AppNavigator {
 public:
  SceneLevel GetCurrentScene() override { return SceneLevel::MainScene; }
  SceneLevel GetPrevScene() override { return SceneLevel::MainScene; }
  void NextSceneChange(SceneLevel scene, std::function<void()>) override { entered.push_back(scene); }
  void PushScene(SceneLevel) override {}
  void RemoveSceneInList(SceneLevel) override {}
  void ClearScene() override {}
  void BeforeSceneChange(std::function<void()> onLoaded) override {
    ++backs;
    if (onLoaded) onLoaded();
  }
  void ReloadCurrentScene() override {}
  void GoToSceneByMode(PlayMode) override {}
  void ClearExercise(std::function<void()>) override {}
  bool CheckLastActivity() override { return false; }
  void GoToNextActivity() override {}
  bool IsAdaptiveActivity() override { return false; }
  void GotoAdaptiveActivity() override {}
  void ShowRewardPopup(std::function<void(bool)>) override {}
  void RepeatExercise() override {}
  void LessonClearExercise() override {}
  void ClearCurriculum(bool) override {}
  void ShowDailySystemPopup(std::function<void()>) override {}
  void CheckAssetBundleSizeMessageBox(const std::string&, std::vector<std::string>, std::function<void(bool)>,
                                      std::function<void()>) override {}
  void SetUseAssetBundleSizeMessage(bool) override {}
  IDataController* DataController() const override { return nullptr; }
  LearningManagerBase* Learning() const override { return nullptr; }
  void OnCurrentProfileChanged() override {}
  void StartDelayAction(float, std::function<void()>) override {}
  void StopDelayAction() override {}
  void ReStartApplication() override {}
  void QuitApplication(int) override {}
  void OpenLauncher() override {}

  std::vector<SceneLevel> entered;
  // The times it was asked back to the previous scene.
  int backs = 0;
  // Off: the root does not uninstall itself when destroyed.
  bool forget = true;

 protected:
  void Awake() override { Install(this, this); }
  void OnDestroy() override {
    if (forget) Uninstall(this);
  }
};
