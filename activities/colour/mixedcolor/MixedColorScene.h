#pragma once
// The mixed-colour scene, built in code: the perspective "Main Camera", the 3D layers "Layer3D"
// (cans), "Layer3D_Kivo" (mascot) and "Layer3D_Bottle", the canvas with the keyword pictures
// "Keyword" (one child per colour name), the tap hand "Hand", the shake hint "ShakeHand", the back
// button and the fader, and the manager on "GameManager". The templates under
// "common_paintbucket_mix/" (mascot, bottle, can) and the pour effect "FX/FX_paint" are registered
// with the scene.
#include "platform/scene/Scene.h"

namespace ZentriExerciseMixedColor {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace ZentriExerciseMixedColor
