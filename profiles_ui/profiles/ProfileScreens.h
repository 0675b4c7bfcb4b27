#pragma once

namespace ProfilesUi {

// The profile screens' scenes, registered with the scene manager under their names (replacing the
// app's placeholders): the placement test, the level popup, the profile hubs and the profile popup
// with its creation wizard, the settings pages and the rename popup; installs the synchronisation's
// renamer.
namespace ProfileScreens {

void RegisterScenes();

}  // namespace ProfileScreens

}  // namespace ProfilesUi
