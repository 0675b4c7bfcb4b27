#pragma once
// The navigation bar as the home scenes draw it: the lesson map, the two town scenes and the
// offline lesson map build the same bar, each where its own buttons leave room.
#include "lessons/map/QSKNavi.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Transform.h"

namespace Lessons::NavigationBar {

// Where the bar goes on a 1920 x 1080 layout: its centre, and the x of the avatar (the name
// beside it to the right) and of the menu button (the other buttons to its left, 150 apart).
struct Place {
  Engine::Vector2 centre{0, 480};
  float left = -800;
  float right = 800;
};

// Builds "NavigationBar" under `canvas` (with its menu inside it, drawn over what the canvas
// already holds, and "MenuBackground" behind the open menu); the bar wakes at once.
QSKNavi* Build(Engine::Transform* canvas, const Place& place = {});

}  // namespace Lessons::NavigationBar
