#pragma once
// The shadow-matching scene, built in code: the manager on "GameManager", the gallery "Background"
// (its animator's "move" the camera place), the walls "Wall0" and "Wall1" of frames "Frame0".."Frame2"
// (each "frame" with "keyword", "keyword_shadow", "right_Text", "dim_Text"), the quest bar
// "QuestBar/Slot0".."Slot2" (each "Blank" and the dragged "Picture") with its hand, the round
// banners, the character, the review "Review/ReviewWall/ReviewFrame0".."5" with its dark overlay, and
// the back button. The first version instead: the manager on "GameManager", the sliding
// "Background" with the rows "LeftFrame"/"RightFrame" of frames "Frame0".."Frame2" (each its shadow
// with "Title" and "Sparkles") and the easels "LeftEasel"/"RightEasel" of slots "Slot0".."Slot2"
// (each "Blank" and the dragged "Picture"), the name tags, the chair, the tutorial hand, the finish
// button and the back button.
#include "platform/scene/Scene.h"

namespace ShadowMatchScene {

// Which version of the game the scene holds.
enum class Variant { Renewed, First };
// The renewed version unless set otherwise; read when the scene is built.
void SetVariant(Variant variant);
Variant variant();

void BuildScene(Engine::Scene scene);
// Registers the scene under its name and its content table with the launcher.
void RegisterScene();

}  // namespace ShadowMatchScene
