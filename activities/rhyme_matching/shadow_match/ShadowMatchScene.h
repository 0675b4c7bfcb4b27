#pragma once
// The shadow-matching scene, built in code: the manager on "GameManager", the gallery "Background"
// (its animator's "move" the camera place), the walls "Wall0" and "Wall1" of frames "Frame0".."Frame2"
// (each "frame" with "keyword", "keyword_shadow", "right_Text", "dim_Text"), the quest bar
// "QuestBar/Slot0".."Slot2" (each "Blank" and the dragged "Picture") with its hand, the round
// banners, the character, the review "Review/ReviewWall/ReviewFrame0".."5" with its dark overlay, and
// the back button.
#include "platform/scene/Scene.h"

namespace ShadowMatchScene {

void BuildScene(Engine::Scene scene);
// Registers the scene under its name and its content table with the launcher.
void RegisterScene();

}  // namespace ShadowMatchScene
