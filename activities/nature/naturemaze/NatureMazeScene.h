#pragma once
// The nature-maze scene, built in code: the map "Map" (its picture, scaled to the screen) holding
// the route overlay, the footprints "Steps", the pictures "Objects" ("Object1"..), Tamsin
// "Characters/Tamsin" with her speech bubble "Bubble", the end effect "WalkEffect", the background
// effect "BgEffect", the back button "BackButton" and the manager on "GameManager", whose path
// bitmap is painted from the sample network.
#include "platform/scene/Scene.h"

namespace NatureMaze {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace NatureMaze
