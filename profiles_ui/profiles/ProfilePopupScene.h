#pragma once

namespace Engine {
class Transform;
}

namespace ProfilesUi {

// The profile popup scene `CreateProfileVAZPopup` built in code: the profile list and the
// first-run creation wizard with its four steps, driven by the scene's hub.
class VAZCreateProfilePopupV2;

namespace ProfilePopupScene {

// The wizard "VAZCreateProfilePopupV2" under `parent`, hidden, with its step panels.
VAZCreateProfilePopupV2* MakeWizard(Engine::Transform* parent);

void RegisterScene();

}  // namespace ProfilePopupScene

}  // namespace ProfilesUi
