#pragma once
// The colour sticker-quiz scene, built in code: the manager on "StickerQuizManager", the colour
// panel "ColorSelect" ("Colors", "Name"/"Text"), the question panel "Question" (the row's stage
// and the text box "QuestBox"/"QuestText"), the bar "BottomBar" of four slots "Answer_0".."Answer_3"
// (each "image", "outline", "shadow"), the hint hand, the gauge, the effects and the back button.
// Each row's stage template is built by code from its stickers when no resource holds one.
#include "platform/scene/Scene.h"

namespace StickerQuizColorScene {

void BuildScene(Engine::Scene scene);
void RegisterScene();

}  // namespace StickerQuizColorScene
