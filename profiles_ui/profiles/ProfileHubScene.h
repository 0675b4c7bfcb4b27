#pragma once

namespace Engine {
class Transform;
}

namespace EngineCore::UI {
class VeskVerticalScrollView;
}

namespace ProfilesUi {

// Builders of the profile hubs and lists in code: the cells, the renewal details screen, the
// renewal hub with its create, details and edit panels, and the hub's scene.
class KidsInformation;
class ProfileSettingsVAZ;
class VAZKidsInformation;
class VAZSelectKidsPopup_new;
class VAZSelectProfilePopup;

namespace ProfileHubScene {

// A vertical list "ProfileScrollView" under `parent` whose cells copy a hidden template holding a
// `Cell` with the children "NameText", "selected", "editBtn", "selectBtn" and "Toggle".
template <class Cell>
EngineCore::UI::VeskVerticalScrollView* MakeList(Engine::Transform* parent, float x, float y, float width,
                                                 float height);
// The renewal details screen "VAZSelectKidsInfo" under `parent`, hidden.
VAZSelectKidsPopup_new* MakeDetails(Engine::Transform* parent);
// The renewal hub "VAZKidsInformation_renewal" under `parent`, with its panels.
VAZKidsInformation* MakeHub(Engine::Transform* parent);
// The older hub "KidsInformation" under `parent`, with its create and edit forms and year picker.
KidsInformation* MakeOlderHub(Engine::Transform* parent);
// The profile settings' list panel "ProfileSettingsVAZ" under `parent`, its controls under
// "adaptive_profileList", with the older details and edit panels.
ProfileSettingsVAZ* MakeSettingsHub(Engine::Transform* parent);
// The profile popup's list "VAZSelectProfilePopup" under `parent`, hidden.
VAZSelectProfilePopup* MakeProfileList(Engine::Transform* parent);

// The hubs' scenes: `Settings_KidsInformation` (older) and `Settings_VAZKidsInformation_renewal`.
void RegisterScenes();

}  // namespace ProfileHubScene

}  // namespace ProfilesUi
