/*
 * Passes the exercise launcher's loading calls on to LoadingManager and installs itself as the
 * launcher's loading scene. It gives no finish callbacks, so the change to the requested scene is
 * what the launcher gets back.
 */
#include "app/loading/AppLoadingScene.h"

#include <memory>

#include "app/loading/LoadingManager.h"
#include "lessons/launch/LoadingScene.h"

using Lessons::ILoadingScene;

namespace {

class AppLoadingScene : public ILoadingScene {
 public:
  void StartLoadingQueue(SceneLevel scene) override { LoadingManager::StartLoadingQueue(scene, nullptr); }
  void StartLoading(SceneLevel scene, std::vector<std::string> bundles) override {
    LoadingManager::StartLoading(scene, std::move(bundles), nullptr);
  }
  void ClearBundleList() override { LoadingManager::ClearBundleList(); }
};

}  // namespace

void InstallAppLoadingScene() { ILoadingScene::Install(std::make_shared<AppLoadingScene>()); }
