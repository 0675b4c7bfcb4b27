#include "app/scenes/AppScenes.h"

#include <set>
#include <string>

#include "app/dashboard/HoplarkDashboard.h"
#include "app/intro/IntroManager.h"
#include "app/loading/LoadingManager.h"
#include "app/navigation/MenuPages.h"
#include "app/navigation/ModeSelector.h"
#include "app/otherapps/AppIconNewPopup.h"
#include "app/otherapps/MoreAppsPopup.h"
#include "app/root/AppManager.h"
#include "app/scenes/PlaceholderPage.h"
#include "app/slides/ProductIntroduction.h"
#include "app/slides/SlideShowManager.h"
#include "app/town/TownCurriculumManager.h"
#include "app/town/TownIntroGameManager.h"
#include "appbase/popups/DailySystemPopup.h"
#include "appbase/popups/LearnmorePopup.h"
#include "appbase/popups/ResourceManagement.h"
#include "appbase/popups/RewardPopupScene.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/popups/PopupScenes.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace AppScenes {

namespace {
Engine::PerWorld<RootSettings> rootSettings;
// The stand-in of a scene a later layer builds: one object named after the scene; for an activity,
// a page with its name and a way back.
struct Placeholder {
  std::string name;
  void operator()(Engine::Scene) const {
    if (IsActivityScene(name))
      BuildPlaceholderPage(name);
    else
      BuildBlankScreen(name);
  }
};

void BuildRootScene(Engine::Scene) {
  // A restart loads this scene again while the old root object is being destroyed.
  // Input for every scene of the run.
  if (!Engine::GameObject::Find("EventSystem")) {
    auto* system = Engine::GameObject::Create("EventSystem");
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::StandaloneInputModule>();
    Engine::DontDestroyOnLoad(system);
  }
  auto* object = Engine::GameObject::Create("AppManager");
  auto* app = object->AddComponent<AppManager>();
  const auto& settings = *rootSettings;
  app->useWebServer = settings.useWebServer;
  app->useWebMasterData = settings.useWebMasterData;
  app->useFPS = settings.useFPS;
  app->useAssetBundleSizeMessage = settings.useAssetBundleSizeMessage;
  app->useLoginTest = settings.useLoginTest;
  app->forceOffline = settings.forceOffline;
  app->useProfileStore = settings.useProfileStore;
  app->makeLearningManager = settings.makeLearningManager;
}
}  // namespace

RootSettings& Root() { return *rootSettings; }

void Register() {
  for (SceneLevel level : Engine::EnumValues<SceneLevel>()) {
    std::string name = Engine::EnumName(level);
    if (level == SceneLevel::AppManagerScene) {
      Engine::SceneManager::RegisterScene(name, BuildRootScene);
      continue;
    }
    if (level == SceneLevel::ModeSelectScene) {
      Engine::SceneManager::RegisterScene(name, ModeSelector::BuildScene);
      continue;
    }
    if (level == SceneLevel::IntroScene) {
      Engine::SceneManager::RegisterScene(name, IntroManager::BuildScene);
      continue;
    }
    if (level == SceneLevel::TownIntro) {
      Engine::SceneManager::RegisterScene(name, TownIntroGameManager::BuildScene);
      continue;
    }
    if (level == SceneLevel::TownCurriculum) {
      Engine::SceneManager::RegisterScene(name, TownCurriculumManager::BuildScene);
      continue;
    }
    if (level == SceneLevel::ProductIntroductionScene) {
      Engine::SceneManager::RegisterScene(name, ProductIntroduction::BuildScene);
      continue;
    }
    Engine::SceneManager::RegisterScene(name, Placeholder{name});
  }
  PopupScenes::Register();
  Engine::SceneManager::RegisterScene(RewardPopupScene::kSceneName, RewardPopupScene::BuildScene);
  Engine::SceneManager::RegisterScene(DailySystemPopup::kSceneName, DailySystemPopup::BuildScene);
  Engine::SceneManager::RegisterScene(LoadingManager::sceneName, LoadingManager::BuildScene);
  Engine::SceneManager::RegisterScene(AdaptiveLoadingScene::sceneName, AdaptiveLoadingScene::BuildScene);
  Engine::SceneManager::RegisterScene(LoadingEffectScene::sceneName, LoadingEffectScene::BuildScene);
  Engine::SceneManager::RegisterScene(AppIconNewPopup::kSceneName, AppIconNewPopup::BuildScene);
  Engine::SceneManager::RegisterScene(LearnmorePopup::LearnMorePopupSceneName, LearnmorePopup::BuildScene);
  Engine::SceneManager::RegisterScene(ResourceManagement::kSceneName, ResourceManagement::BuildScene);
  Engine::SceneManager::RegisterScene(MoreAppsPopup::kSceneName, [](Engine::Scene scene) {
    MoreAppsPopup::BuildScene(scene);
    // Its back button is a scene back button, as the learning guide's is.
    auto* back = Engine::GameObject::Find("MoreAppsPopup/Panel/BackButton");
    auto* button = back ? back->GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    Engine::Ref<SceneBackButton> handler = back->AddComponent<SceneBackButton>();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([handler] {
      if (handler) handler->OnClickMoreAppsBack();
    });
  });
  Engine::SceneManager::RegisterScene(OurCurriculumManager::kSceneName, OurCurriculumManager::BuildScene);
  Engine::SceneManager::RegisterScene(LearningGuidePopup::kSceneName, LearningGuidePopup::BuildScene);
  Engine::SceneManager::RegisterScene(HoplarkDashboard::DashboardPopupSceneName,
                                      HoplarkDashboard::BuildScene);
  Engine::SceneManager::RegisterScene(SlideShowManager::kSceneName, SlideShowManager::BuildScene);
}

bool IsPlaceholder(const char* sceneName) {
  const auto* builder = Engine::SceneManager::BuilderOf(sceneName);
  return builder && builder->target<Placeholder>() != nullptr;
}

}  // namespace AppScenes
