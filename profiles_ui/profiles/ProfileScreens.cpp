/*
 * Makes the profile scenes available to the scene manager by calling each screen's own
 * registration in turn, and then sets up the renamer.
 */
#include "profiles_ui/profiles/ProfileScreens.h"

#include <memory>

#include "profiles_ui/profiles/LevelPopupManager.h"
#include "profiles_ui/profiles/PlacementTestScene.h"
#include "profiles_ui/profiles/ProfileHubScene.h"
#include "profiles_ui/profiles/ProfilePopupScene.h"
#include "profiles_ui/profiles/ProfileSettingManager.h"
#include "profiles_ui/profiles/RenameProfilePopup.h"
#include "profiles_ui/settings/SettingsScenes.h"

namespace ProfilesUi {

namespace ProfileScreens {

void RegisterScenes() {
  PlacementTestScene::RegisterScene();
  LevelPopupManager::RegisterScene();
  ProfileHubScene::RegisterScenes();
  ProfilePopupScene::RegisterScene();
  SettingsScenes::RegisterScenes();
  RenameProfilePopup::RegisterScene();
  ProfileSettingManager::RegisterScene();
  // Handed over as a shared pointer, so the receiver can keep the renamer after this call returns.
  IProfileRenamer::Install(std::make_shared<RenameProfilePopupRenamer>());
}

}  // namespace ProfileScreens

}  // namespace ProfilesUi
