#pragma once
// The settings scenes built in code: the menu (`Settings`) and the options page
// (`Settings_Options`), the terms page, the about page and the open-source licence list and detail, each
// replacing the app's placeholder.
#include <vector>

namespace Engine {
class Transform;
}

namespace ProfilesUi {

class SettingManager;
class Setting_Options;
class PrivacyPolicyPopup;

namespace SettingsScenes {

SettingManager* MakeMenu(Engine::Transform* parent);
Setting_Options* MakeOptions(Engine::Transform* parent);
void MakeTerms(Engine::Transform* parent);
void MakeAbout(Engine::Transform* parent);
// The consent pages; the first three show the agreement blocks of the given types.
PrivacyPolicyPopup* MakePrivacyPolicy(Engine::Transform* parent, const std::vector<int>& agreementTypes);
void MakeLicences(Engine::Transform* parent);
void MakeLicenceInfo(Engine::Transform* parent);
void MakeOfflineMode(Engine::Transform* parent);
void MakeWifi(Engine::Transform* parent);
void RegisterScenes();

}  // namespace SettingsScenes

}  // namespace ProfilesUi
