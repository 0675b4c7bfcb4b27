#pragma once
// The rub-off sticker scene, built in code: the stages' holder "Stages" (each stage with its
// background, stickers, gauge and stars is built from the row), the eraser "Erazer" with its
// rubbing effect, the stage counter "StageCount", the hand "TutorialHand", the back button
// "BackButton" and the manager on "GameManager".
#include "platform/scene/Scene.h"

namespace RemoveSticker {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace RemoveSticker
