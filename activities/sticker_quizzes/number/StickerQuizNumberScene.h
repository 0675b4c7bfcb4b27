#pragma once
// The number sticker-quiz scene, built in code: the manager on "StickerQuizManager", the canvas's
// "GamePanel" (the stage) with the sheet "Questions"/"background" ("StickerParent", "TextBox" with
// "Text_Number" and "Text_keyword"), "Game_count", the bar "BottomBar" of four slots
// "Answer_0".."Answer_3" (each "image" with its own "outline", and "shadow") and the back button.
#include "platform/scene/Scene.h"

namespace StickerQuizNumberScene {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace StickerQuizNumberScene
