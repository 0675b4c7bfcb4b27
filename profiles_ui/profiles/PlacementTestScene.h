#pragma once

namespace ProfilesUi {

// The scene "PlacementTest", built in code: the question (title, picture, keyword), the yes, no,
// not-sure and back buttons, the analysing overlay and the result page.
namespace PlacementTestScene {

// Registers the builder under the scene's name (replacing the app's placeholder).
void RegisterScene();

}  // namespace PlacementTestScene

}  // namespace ProfilesUi
