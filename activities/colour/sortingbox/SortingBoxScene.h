#pragma once
// The colour sorting box scene, built in code: the box holders "BoxPoint0".."BoxPoint4", the
// built-in box (lid, falling object, colour word, effect), Rusk with his hand
// "bn_arm_R_03_up_01", Kivo and Orbel, the object and its two points, the count-up timer, the
// tutorial hand, the back button and the manager on "GameManager".
#include "platform/scene/Scene.h"

namespace SortingBox {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace SortingBox
