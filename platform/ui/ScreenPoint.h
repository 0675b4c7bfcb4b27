#pragma once
// Where an object is on the screen, for scripted taps and drags on named objects: the centre of
// a UI rectangle as its canvas shows it, or of a collider (else the object's position) as the
// main camera sees it.
#include <optional>

#include "platform/runtime/Math.h"

namespace Engine {

class GameObject;

// Nothing for an inactive object, or a world object without a main camera.
std::optional<Vector2> ScreenPointOf(const GameObject* object);

}  // namespace Engine
