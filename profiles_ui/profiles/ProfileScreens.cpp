#include "profiles_ui/profiles/ProfileScreens.h"

#include "profiles_ui/profiles/LevelPopupManager.h"
#include "profiles_ui/profiles/ProfileHubScene.h"
#include "profiles_ui/profiles/ProfilePopupScene.h"
#include "profiles_ui/settings/SettingsScenes.h"
#include "profiles_ui/profiles/PlacementTestScene.h"

namespace ProfileScreens {

void RegisterScenes() {
  PlacementTestScene::RegisterScene();
  LevelPopupManager::RegisterScene();
  ProfileHubScene::RegisterScenes();
  ProfilePopupScene::RegisterScene();
  SettingsScenes::RegisterScenes();
}

}  // namespace ProfileScreens
