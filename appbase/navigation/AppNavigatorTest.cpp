#include "appbase/navigation/AppNavigator.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/TestWorld.h"

namespace {

// A root object that only installs itself, as the app's root object does when it wakes.
class FakeRoot : public Engine::MonoBehaviour, public AppNavigator {
 public:
  SceneLevel GetCurrentScene() override { return SceneLevel::MainScene; }
  SceneLevel GetPrevScene() override { return SceneLevel::MainScene; }
  void NextSceneChange(SceneLevel, std::function<void()>) override {}
  void PushScene(SceneLevel) override {}
  void RemoveSceneInList(SceneLevel) override {}
  void ClearScene() override {}
  void BeforeSceneChange(std::function<void()>) override {}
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

  // Off: the root does not uninstall itself when destroyed.
  bool forget = true;

 protected:
  void Awake() override { Install(this, this); }
  void OnDestroy() override {
    if (forget) Uninstall(this);
  }
};

class AppNavigatorTest : public Engine::TestWorld {};

TEST_F(AppNavigatorTest, TheRootObjectIsTheNavigatorWhileItLives) {
  EXPECT_EQ(AppNavigator::Instance(), nullptr);
  auto* object = Engine::GameObject::Create("AppManager");
  auto* root = object->AddComponent<FakeRoot>();
  EXPECT_EQ(AppNavigator::Instance(), static_cast<AppNavigator*>(root));
  Engine::Destroy(object);
  Step();
  EXPECT_EQ(AppNavigator::Instance(), nullptr);
}

TEST_F(AppNavigatorTest, ADestroyedRootIsNoNavigatorEvenWhenItDidNotUninstall) {
  auto* object = Engine::GameObject::Create("AppManager");
  object->AddComponent<FakeRoot>()->forget = false;
  Engine::Destroy(object);
  Step();
  EXPECT_EQ(AppNavigator::Instance(), nullptr);
}

TEST_F(AppNavigatorTest, ASecondRootTakesOverAndTheFirstOnesDestructionLeavesIt) {
  auto* first = Engine::GameObject::Create("AppManager");
  first->AddComponent<FakeRoot>();
  auto* second = Engine::GameObject::Create("AppManager");
  auto* next = second->AddComponent<FakeRoot>();
  Engine::Destroy(first);
  Step();
  EXPECT_EQ(AppNavigator::Instance(), static_cast<AppNavigator*>(next));
}

}  // namespace
