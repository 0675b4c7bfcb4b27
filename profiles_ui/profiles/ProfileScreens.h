#pragma once
// The profile screens' scenes, registered with the scene manager under their names (replacing the
// app's placeholders): the placement test, the level popup and the profile hubs.
namespace ProfileScreens {

void RegisterScenes();

}  // namespace ProfileScreens
