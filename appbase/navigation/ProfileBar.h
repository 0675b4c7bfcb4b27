#pragma once
// The in-scene profile bar (the overlay scene "ProfileSettings") as the scenes below the profile
// screens ask for it: the profile screens install its Show when they register; until then (and
// in a build without them) Show does nothing.
#include <functional>

namespace ProfileBar {

// Puts the bar over the current scene; `isMainScene` for a home scene (home shown, back hidden).
void Show(bool isMainScene);
void Install(std::function<void(bool isMainScene)> show);

}  // namespace ProfileBar
