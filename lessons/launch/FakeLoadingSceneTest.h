#pragma once
// A loading scene for tests: each call goes to a replaceable function (defaults: the scene opens
// through the root object's scene change, as without a loading scene). Install() makes it the
// world's loading scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "appbase/navigation/AppNavigator.h"
#include "lessons/launch/LoadingScene.h"

namespace Lessons {

class FakeLoadingScene : public ILoadingScene {
 public:
  std::function<void(SceneLevel)> startLoadingQueue = [](SceneLevel scene) { Open(scene); };
  std::function<void(SceneLevel, std::vector<std::string>)> startLoading =
      [](SceneLevel scene, std::vector<std::string>) { Open(scene); };
  std::function<void()> clearBundleList = [] {};

  void StartLoadingQueue(SceneLevel scene) override { startLoadingQueue(scene); }
  void StartLoading(SceneLevel scene, std::vector<std::string> bundles) override {
    startLoading(scene, std::move(bundles));
  }
  void ClearBundleList() override { clearBundleList(); }

  static void Open(SceneLevel scene) {
    if (auto* app = AppNavigator::Instance()) app->NextSceneChange(scene);
  }

  // A new fake, installed as the world's loading scene.
  static std::shared_ptr<FakeLoadingScene> Install() {
    auto scene = std::make_shared<FakeLoadingScene>();
    ILoadingScene::Install(scene);
    return scene;
  }
};

}  // namespace Lessons
