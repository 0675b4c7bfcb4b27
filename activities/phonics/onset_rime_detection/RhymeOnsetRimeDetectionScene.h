#pragma once
// The onset-rime detection scene, built in code: "GameManager" with the manager, "Canvas/Belt",
// "Canvas/Machine", the box objects "Canvas/Boxes" with one box set per lesson ("Set0", "Set1":
// "RealBox" with the tiles "Left" and "Right", "NotRealBox", "PresentBox"), the answer panel
// "Canvas/Bottom" with "Yes" and "No", the hands, the back button "BackButton" and the gauge.
#include "platform/scene/Scene.h"

namespace RhymeOnsetRimeDetection {

void BuildScene(Engine::Scene scene);
// Registers the scene (once) and its content table with the launcher.
void RegisterScene();

}  // namespace RhymeOnsetRimeDetection
