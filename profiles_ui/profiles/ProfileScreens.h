#pragma once
// The profile screens' scenes, registered with the scene manager under their names (replacing the
// app's placeholders): the placement test and the level popup.
namespace ProfileScreens {

void RegisterScenes();

}  // namespace ProfileScreens
