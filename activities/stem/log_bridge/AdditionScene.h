#pragma once
// The log-bridge scene "Exercise_Addition", built in code. On "Canvas": the game's area "World"
// (one unit a log wide) with the bridge object "AdditionBridge" (the drop zone; its sides "Left"
// and "Right" with the walking points "Pos_0".."Pos_3", the log holder "Bridge"), the bundle row
// "LogCreator" and Kivo ("Kivo"); the labels and equation "CountPanel", the hint hand
// "TutoPanel/Hand" and the back button. "GameManager" holds the manager and the drag trace.
#include "platform/scene/Scene.h"

namespace Addition {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name and the content table with the launcher.
void RegisterScene();

}  // namespace Addition
