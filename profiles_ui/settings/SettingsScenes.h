#pragma once
// The settings scenes built in code: the menu (`Settings`) and the options page
// (`Settings_Options`), each replacing the app's placeholder.
namespace Engine {
class Transform;
}
class SettingManager;
class Setting_Options;

namespace SettingsScenes {

SettingManager* MakeMenu(Engine::Transform* parent);
Setting_Options* MakeOptions(Engine::Transform* parent);
void RegisterScenes();

}  // namespace SettingsScenes
