#pragma once
// The basket-catch scene, built in code: the camera and the sky, "Questions" with the line
// markers "Lines" (touchstart, touchend, basket, end, stop) and the start layouts "Spawns"
// (each with the positions "0" to "4"), the picture template, the basket "Basket", the effects,
// the counter "NumberCount", the keyword text "KeywordText", the tutorial hand and the back button.
#include "platform/scene/Scene.h"

namespace SoundBasketCatch {

void BuildScene(Engine::Scene scene);
// Registers the scene and its content table with the launcher.
void RegisterScene();

}  // namespace SoundBasketCatch
