#pragma once
// Builders of the 3D drag scenes in code: the main camera looking into the scene, with the drag
// layers named, and the hint hand on the screen canvas.
#include "activities/common/drag3d/Cursor.h"
#include "platform/scene/Camera.h"

namespace Activities::DragSceneKit {

// "Main Camera" at (0, 0, -10) looking along +z, with the scene's audio listener; the layers
// "Touch" and "Uppermost" named.
Engine::Camera* MainCamera();
// The hint hand ("Cursor") on `canvas`: an image and an animator with the integer "type" and the
// triggers "fadein" and "fadeout".
ZentriExerciseCommon::Cursor* HintHand(Engine::Transform* canvas);

}  // namespace Activities::DragSceneKit
