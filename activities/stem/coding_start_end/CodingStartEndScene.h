#pragma once
// The start-to-end coding scene "Exercies_Coding_StartEnd", built in code. On "Canvas_UI": the
// map area "MapArea" with the characters' area "RendererArea" over it (the characters
// "fennix_<id>" wait there), the hint hand "Hand", the clock "Timer" and the back button.
// "GameManager" holds the manager.
#include "platform/scene/Scene.h"

namespace Coding {

void BuildStartEndScene(Engine::Scene scene);
// Registers the scene under its name.
void RegisterStartEndScene();

}  // namespace Coding
