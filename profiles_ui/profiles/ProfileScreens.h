#pragma once
// The profile screens' scenes, registered with the scene manager under their names (replacing the
// app's placeholders): the placement test, the level popup, the profile hubs and the profile popup
// with its creation wizard.
namespace ProfileScreens {

void RegisterScenes();

}  // namespace ProfileScreens
