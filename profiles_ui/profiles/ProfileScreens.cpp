#include "profiles_ui/profiles/ProfileScreens.h"

#include "profiles_ui/profiles/LevelPopupManager.h"
#include "profiles_ui/profiles/PlacementTestScene.h"

namespace ProfileScreens {

void RegisterScenes() {
  PlacementTestScene::RegisterScene();
  LevelPopupManager::RegisterScene();
}

}  // namespace ProfileScreens
