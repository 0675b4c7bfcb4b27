#pragma once
// The block coding scene "Exercies_Coding", built in code. On "Canvas_UI": the map area "MapArea"
// with the character's area "RendererArea" over it, the palette blocks "block_0".."block_4", the
// strip "Strip/Viewport" (its slots "empty_0".. made per round), the buttons "StartButton",
// "CancelButton" and "BackButton", the pointer glow "Affordance", the tutorial hands "DragHand"
// and "TapHand", and the clock "Timer". "GameManager" holds the manager.
#include "platform/scene/Scene.h"

namespace Coding {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name and the content table with the launcher.
void RegisterScene();

}  // namespace Coding
