#pragma once
// The shape sticker-quiz scene, built in code: the manager on "StickerQuizManager", the canvas's
// "GamePanel" (the stage) with "Questions" holding two quest boxes ("Quest_0", "Quest_1", each
// "Image", "Blank" and "Text"), the canvas's "BottomBar" of four slots "Answer_0".."Answer_3"
// (each "image"), the hint hand "Tutorial"/"Hand", the effects, the gauge and the back button.
#include "platform/scene/Scene.h"

namespace StickerQuizShapeScene {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace StickerQuizShapeScene
